/*
 * Asks CUPS for the status of its last request and puts a failure into German words. The functions
 * are looked up at run time, and the headers supply only their types and the status codes.
 */
#include "platform/print_system.h"

#include <cups/cups.h>

#include <QLibrary>

namespace lumarith {
namespace {

/// Qt has loaded the library by the time it knows a printer. Linked, it would bring twenty more into every
/// start.
template <class Function>
Function* from_libcups(const char* name) {
    constexpr int version = 2;
    // The lookup gives null if the library or the symbol cannot be found. The type must be that of
    // the named function, since the cast checks nothing.
    return reinterpret_cast<Function*>(QLibrary::resolve("cups", version, name));
}

}  // namespace

std::optional<std::string> refusal_of_last_job() {
    const auto last_error = from_libcups<decltype(cupsLastError)>("cupsLastError");
    const auto last_error_string = from_libcups<decltype(cupsLastErrorString)>("cupsLastErrorString");
    // Without these functions nothing can be learnt, and the result is the same as for a job that
    // was taken.
    if (last_error == nullptr || last_error_string == nullptr) {
        return std::nullopt;
    }
    const ipp_status_t status = last_error();
    if (status >= IPP_STATUS_OK && status <= IPP_STATUS_OK_EVENTS_COMPLETE) {
        return std::nullopt;
    }
    switch (status) {
        case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS: return "Der Drucker nimmt keine Aufträge an.";
        case IPP_STATUS_ERROR_FORBIDDEN:
        case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
        case IPP_STATUS_ERROR_NOT_AUTHORIZED: return "Die Berechtigung fehlt.";
        case IPP_STATUS_ERROR_INTERNAL:
        case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
            return "Das Drucksystem ist gestört oder nicht erreichbar.";
        default: break;
    }
    // CUPS may have no text for the error; then the number of the status stands in.
    const char* words = last_error_string();
    return "Das Drucksystem meldet: " + (words != nullptr ? words : std::to_string(status));
}

}  // namespace lumarith
