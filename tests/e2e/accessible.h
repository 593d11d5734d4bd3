// The real program as a screen reader sees it, through AT-SPI on the session's accessibility bus.
#pragma once

#include <atspi/atspi.h>

#include <string>
#include <vector>

namespace e2e {

struct Node
{
    std::string role, name, description;
    AtspiRect box {};
};

// Every accessible object of the program, depth first; atspi_init() must have been called.
std::vector<Node> programNodes();

} // namespace e2e
