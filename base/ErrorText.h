#pragma once

#include <string>

// The reasons of failed system calls in German, for every part of the program that tells the
// player why a file could not be read or written: the play core's files and the importer of
// permanence files, which does not link the play core. No Qt, no play.
namespace zandolor::base {

// The reason of a failed system call, in German ("Zugriff verweigert", "Datenträger voll" …).
std::string reasonText(int error);

// The reason for an errno value in German words, e.g. "Datenträger voll".
inline std::string reasonOf(int error) {
    return error != 0 ? reasonText(error) : "unbekannter Fehler";
}

}  // namespace zandolor::base
