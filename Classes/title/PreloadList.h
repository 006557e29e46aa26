#pragma once

#include <string>
#include <vector>

/// The pictures that the title loads ahead of the other scenes, in loading order.
std::vector<std::string> preloadList();
