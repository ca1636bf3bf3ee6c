#pragma once

// The threads that the windows' work off the event loop runs on (reading files, an evaluation,
// Monte-Carlo replicates): a pool of the program's own, never Qt's global pool. Qt's painter
// hands pieces of its drawing to the global pool and waits for them, so long work there would
// freeze every window until it ended. Nothing waits for this pool: a read that blocks (a file on
// a hung network drive) neither holds up a window nor the end of the program.

class QThreadPool;

namespace zandolor::ui {

QThreadPool& backgroundPool();

}  // namespace zandolor::ui
