#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace zandolor::backtest::io {

// The system calls through which the permanence reader and OutputFile move their bytes. Tests
// replace them to make a read or a write fail part-way; the program never changes them.
using ReadFunction = ssize_t (*)(int fd, void* buffer, std::size_t size);
using WriteFunction = ssize_t (*)(int fd, const void* buffer, std::size_t size);

ReadFunction readFunction();
WriteFunction writeFunction();
void setReadFunction(ReadFunction f);    // nullptr restores read(2)
void setWriteFunction(WriteFunction f);  // nullptr restores write(2)

// The text of an errno value, e.g. "No space left on device".
std::string reason(int error);

}  // namespace zandolor::backtest::io
