/*
 * Hands out the functions that read and write bytes: a null hook stands for the POSIX call, so
 * passing nullptr to a setter brings that call back.
 */
#include "SystemIo.h"

#include <unistd.h>

#include <cstring>

namespace zandolor::backtest::io {

namespace {
ReadFunction readHook = nullptr;
WriteFunction writeHook = nullptr;
}  // namespace

ReadFunction readFunction() {
    return readHook ? readHook : &::read;
}
WriteFunction writeFunction() {
    return writeHook ? writeHook : &::write;
}
void setReadFunction(ReadFunction f) {
    readHook = f;
}
void setWriteFunction(WriteFunction f) {
    writeHook = f;
}

std::string reason(int error) {
    return error != 0 ? std::strerror(error) : "unknown error";
}

}  // namespace zandolor::backtest::io
