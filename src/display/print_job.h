#pragma once

#include <string>

namespace lumarith {

struct PrintJob {
    std::string title;     ///< of the document
    std::string question;  ///< asked before it starts
};

}  // namespace lumarith
