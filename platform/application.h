#pragma once

#include <string>

// The application's title: it names the program on the task bar and is the caption of
// every message box.
const std::string& ApplicationTitle();
void SetApplicationTitle(std::string title);
