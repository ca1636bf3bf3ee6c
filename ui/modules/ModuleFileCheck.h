#pragma once

#include <string>

// The check of a module's file before the dynamic loader maps it. The loader maps the parts an
// ELF file's header names without comparing them with the file's size, and the first touch of
// a page beyond the file's end kills the program with SIGBUS: a module cut short (a broken
// download, a full disk during the installation) must be refused before it is loaded.
namespace zandolor::ui {

// Why the file at `path` is no whole shared object of this program's kind (class, byte order,
// machine); empty when it is one: its header, its program headers, every segment's bytes, its
// section headers and every section's bytes lie within the file. The reason is English, for the
// developer's terminal.
std::string moduleFileFault(const std::string& path);

}  // namespace zandolor::ui
