#include "platform/print_system.h"

#include <cups/cups.h>

namespace lumarith {

std::optional<std::string> refusal_of_last_job() {
    const ipp_status_t status = cupsLastError();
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
    const char* words = cupsLastErrorString();
    return std::string("Das Drucksystem meldet: ") + (words != nullptr ? words : ippErrorString(status));
}

}  // namespace lumarith
