// The launcher file put on the desktop for one user: a desktop entry whose Exec line starts
// the program with the user's name as its one argument.
#pragma once

#include <string>

namespace shellkit {

// Escapes a value of type string of a desktop entry (backslash, newline, tab, return).
std::string EscapeDesktopString(const std::string& utf8);

// One Exec argument: double-quoted, with ", `, $ and \ escaped inside the quotes, and %
// doubled so that it is no field code. The result still needs EscapeDesktopString.
std::string QuoteExecArgument(const std::string& utf8);

// The whole desktop entry. program is the full path of the program, folder its working
// folder, icon a file or icon name ("" for none); texts are UTF-8. "" when an argument
// cannot be expressed (a program path with '=', a control character in the name).
std::string MakeDesktopEntry(const std::string& title, const std::string& comment,
                             const std::string& program, const std::string& folder,
                             const std::string& icon, const std::string& name);

// A file name for the user's launcher: letters and digits of the name, the rest '_', and a
// hash of the whole name so that different names never share a file.
std::string DesktopFileName(const std::string& name);

} // namespace shellkit
