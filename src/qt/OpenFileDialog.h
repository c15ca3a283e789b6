#pragma once

#include <QStringList>
#include <string_view>

#include "toolkit/Host.h"

class QWidget;

namespace qt {

// "Description|pattern;pattern|..." as Qt name filters "Description (pattern pattern)". "*.*"
// means every file, as it does where the filters come from, so it becomes "*".
QStringList NameFilters(std::string_view filter);

// Runs the open-file dialog modally with the title, filter and options of `dialog`, offering its
// file name and filter index; on acceptance stores the chosen path and filter index back.
bool RunOpenFileDialog(toolkit::OpenDialog& dialog, QWidget* parent);

}  // namespace qt
