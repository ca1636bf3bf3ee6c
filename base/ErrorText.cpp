/*
 * Translates errno values into short German phrases with a single switch; a number without a case
 * still yields a text that carries the number.
 */
#include "base/ErrorText.h"

#include <cerrno>

namespace zandolor::base {

std::string reasonText(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return "Zugriff verweigert";
        case ENOSPC:
            return "Datenträger voll";
        case EDQUOT:
            return "Speicherkontingent erschöpft";
        case EFBIG:
            return "Datei zu groß";
        case EROFS:
            return "Datenträger ist schreibgeschützt";
        case ENOENT:
            return "Datei oder Ordner nicht vorhanden";
        case ENOTDIR:
            return "ein Teil des Pfades ist kein Ordner";
        case EISDIR:
            return "ist ein Ordner";
        // open() with O_NOFOLLOW fails with ELOOP when the last part of the path is a symbolic
        // link, which is how openRegularFile comes to this text.
        case ELOOP:
            return "ist eine symbolische Verknüpfung";
        case EEXIST:
            return "Datei besteht bereits";
        case ENAMETOOLONG:
            return "Dateiname zu lang";
        case EMFILE:
        case ENFILE:
            return "zu viele offene Dateien";
        case EIO:
            return "Ein-/Ausgabefehler";
        case EBUSY:
        case ETXTBSY:
            return "Datei ist belegt";
        case EXDEV:
            return "über Dateisystemgrenzen hinweg nicht möglich";
        case ENOMEM:
            return "nicht genügend Arbeitsspeicher";
        case EBADF:
            return "Datei ist nicht offen";
        case EPIPE:
            return "der Empfänger liest nicht mehr";
        default:
            // Keeps the number so that an unlisted error can still be looked up. Zero would end
            // here as "Systemfehler 0"; reasonOf catches it beforehand.
            return "Systemfehler " + std::to_string(error);
    }
}

}  // namespace zandolor::base
