/*
 * Holds the German help text for --analyse as one raw string literal, with nothing computed or
 * inserted. AnalyseCommand.cpp hands analyseUsage to cli::runCommand as a function, next to the
 * parser. The option names, defaults and limits in the text are therefore hand-kept copies of what
 * the parser and the analysis use, and a change there needs a matching change here. For example,
 * MaxThreads is 256 there and the text says 1 to 256; the limit for --replicates is MaxReplicates
 * there and a written-out 1000000 here.
 */
#include "tools/replay/commands/AnalyseCommand.h"

namespace zandolor::commands {

// Some numbers in the text depend on each other. The Kelly share (36 p - 1) / 35 is zero at p =
// 1/36, the break-even point named under Günstig; p = 1/25 gives 0.44 / 35, about 0.0126, and p =
// 1/37 gives a negative value, hence the share 0 on a fair wheel. The alarm at 80 comes from four
// questions sharing 5 %: 5 % / 4 = 1.25 % = 1/80, the most a fair wheel allows an e-value starting
// at 1 for ever reaching 80. A fifth question would need 100.
std::string analyseUsage() {
    // In a raw literal line breaks and quotes stand as typed, and the text starts right after the
    // opening parenthesis, so no blank line precedes it. A closing parenthesis followed directly
    // by a double quote would end the literal early; the quoted "zu wenige Coups" in parentheses
    // does no harm because its quote comes first. The recipe for seeding the replicates names the
    // seed, i and t but no thread, which is why it can promise the same figures for each --threads
    // value; a change to the seeding has to be repeated here.
    return R"(Aufruf: zandolor-replay --analyse DATEI... [--column NAME|N] [--split F]
                       [--replicates R] [--seed S] [--threads T] [--hot-bound Q]
                       [--chart PRÄFIX] [--sequential] [--json]

Labor der Kesselfairness: prüft aufgezeichnete Coups gegen einen fairen Kessel
mit einer Null. Jede Datei ist ein Tisch; jeder Test wird für jeden Tisch und
für alle zusammen gezeigt (aufeinanderfolgende Paare, Serien und Abwesenheiten
reichen nie von einem Tisch in den nächsten). Die Dateien werden gelesen wie
von --permanence, in den Formen, die dessen Hilfe nennt (die Zahlen 0 bis 36,
getrennt durch Kommas, Semikolons, Tabulatoren oder Leerzeichen, oder eine
Tabelle mit Kopfzeile); eine abgelehnte Datei beendet die Analyse mit ihrer
Zeile und dem Grund.

  Zahlen        Häufigkeiten gegen N/37, Chi-Quadrat nach Pearson (36
                Freiheitsgrade), das z jeder Zahl, die heißeste und die
                kälteste Zahl mit p-Werten, korrigiert für den Blick auf alle
                37 (Holm-Bonferroni), und ein Monte-Carlo-p-Wert des größten
                |z| unter einem fairen Kessel
  Sektoren      jeder Bogen von 1 bis 18 benachbarten Fächern des Kessels; der
                mit dem größten Überschuss in Standardfehlern, mit einem
                Monte-Carlo-p-Wert, korrigiert für jeden abgesuchten Bogen und
                jede Länge
  Chancen       Rot/Schwarz, Gerade/Ungerade, Manque/Passe, Dutzende und
                Kolonnen (die Null eine Klasse für sich) mit Chi-Quadrat;
                Serientests auf Rot/Schwarz und Gerade/Ungerade, die Null
                unterbricht Serien, gegen Erwartung und Varianz eines fairen
                Kessels bei der gegebenen Lage der Nullen
  Folge         unmittelbare Wiederholungen gegen 1/37 (binomiales z), die
                37 x 37-Tafel aufeinanderfolgender Paare gegen Unabhängigkeit
                (Chi-Quadrat, wenn jede erwartete Häufigkeit 5 oder mehr ist),
                die längste Abwesenheit einer Zahl gegen einen fairen Kessel
                (Poisson-Näherung)
  Spiele        jede Spalte des Back-Tests (ein neuer Spielkern je Tisch, alle
                drei Spiele) mit ihrem Ergebnis je Stück, 95-%-Konfidenzintervall
                (Delta-Methode über die Coups) und p-Werten, korrigiert nach
                Holm-Bonferroni für die verglichenen Spalten
  Günstig       der Test auf günstige Zahlen: die größte Häufigkeit gegen den
                ungünstigsten Kessel ohne Zahl über der Gewinnschwelle 1/36
                eines 35 zu 1 bezahlten Satzes (36 Zahlen mit 1/36, eine mit
                0), p durch Monte Carlo (und eine Bonferroni-Schranke); die
                Häufigkeit, die eine Zahl bei 5 % gegen einen fairen Kessel und
                gegen diesen Kessel braucht, nebeneinander
  Bayes         der faire Kessel (A-priori 1/2) gegen eine unbekannte heiße
                Zahl, deren Wahrscheinlichkeit gleichverteilt zwischen 1/37 und
                Q ist: der Bayes-Faktor und die A-posteriori-Wahrscheinlichkeit
                jeder Zahl, die heiße zu sein
  Kelly         der Kelly-Anteil (36 p - 1) / 35 für die Zahl mit dem größten
                A-posteriori-Mittel p, halber Kelly, Wachstum je Coup, Coups bis
                zur Verdopplung im Mittel des Logarithmus (mit dem Anteil der
                Spieler, die dann noch unter ihrem Start stehen) und Kellys
                Aufteilung auf mehrere Zahlen; bei einem fairen Kessel ist jeder
                Anteil 0

  --analyse DATEI...  Permanenzdateien, je ein Tisch
  --column NAME|N     die Spalte der Zahlen in einer Datei, die eine Tabelle mit
                      Kopfzeile ist: ihr Name oder ihre Nummer ab 1
  --split F           ein Anteil zwischen 0 und 1: die heißeste Zahl, der
                      Sektor und das Spiel werden auf dem ersten Anteil F jedes
                      Tisches gewählt und allein auf dem Rest geprüft (Holdout)
  --replicates R      Monte-Carlo-Wiederholungen, 0 bis 1000000 (Voreinstellung
                      10000; 0 lässt die Monte-Carlo-p-Werte weg). Wiederholung
                      i von Tisch t zieht die 37 Häufigkeiten eines fairen
                      Kessels multinomial (dann die 36 Häufigkeiten mit 1/36
                      des Tests auf günstige Zahlen) aus std::mt19937_64, gesät
                      mit std::seed_seq{S unten, S oben, i unten, i oben, t},
                      gleich für jedes --threads
  --seed S            0 bis 2^64-1 (Voreinstellung 2026)
  --threads T         Arbeitsthreads, 1 bis 256 (Voreinstellung: jeder
                      Prozessorkern)
  --hot-bound Q       die größte Wahrscheinlichkeit der heißen Zahl in der
                      Bayes-Sicht, über 1/37 und unter 1, z. B. 1/25 (die
                      Voreinstellung)
  --chart PRÄFIX      schreibt PRÄFIX-zahlen.svg (die Häufigkeiten aller Tische
                      zusammen als Balken mit dem fairen 95-%-Band) und
                      PRÄFIX-kessel.svg (der Kessel als Ring, jedes Fach nach
                      seinem z gefärbt)
  --sequential        dazu die jederzeit gültigen Urteile je Tisch: ein e-Wert
                      je Frage (heiße Zahl wie in der Bayes-Sicht, alle 37
                      Zahlen, heißer Sektor, Abstand im Kessel von Coup zu
                      Coup), Coup für Coup fortgeschrieben, und der erste Coup,
                      an dem er 80 erreicht (Alarm). Auf einem fairen Kessel
                      schlägt keiner der vier mit mehr als 5 %
                      Wahrscheinlichkeit jemals an, wie oft man auch hinsieht
                      (5 % / 4 je Frage)
  --json              gibt jede Kennzahl als ein JSON-Objekt aus
  --help              gibt diesen Text aus

Ein Test, dem Coups fehlen, sagt das ("zu wenige Coups") statt einer Zahl.
Während die Spiele gespielt werden und im Monte-Carlo-Teil erscheint ein
Fortschrittsbalken auf der Standardfehlerausgabe, wenn sie ein Terminal ist.
Rückgabewert: 0; 1, wenn ein Diagramm nicht geschrieben werden kann; 2 für eine
falsche Befehlszeile oder eine Permanenzdatei, die nicht gelesen werden kann
oder abgelehnt wird.
)";
}

}  // namespace zandolor::commands
