#include "tools/replay/ReplaySession.h"

namespace zandolor::replay {

ReplaySession::ReplaySession() {
    ws.answerDialog = [this](Dialog d) { input.answerDialog(d); };
    input.start();
}

void ReplaySession::play(const PlayerAction& a) {
    ws.clearRecords();
    input.apply(a);
}

}  // namespace zandolor::replay
