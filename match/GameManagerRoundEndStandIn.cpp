// FIXME: a stand-in for the start of the round end until the round end itself exists; it only
// shows the round's table and waits for the tap that closes it. Remove this file then.
#include "match/GameManager.h"
#include "platform/SceneObject.h"

namespace match {

engine::Sequence GameManager::RoundEndStartEffect() {
  phase = phases::WAIT;
  roundEndScreen->SetActive(true);
  co_await engine::NextFrame();
  phase = phases::WAITSUBMIT;
}

}  // namespace match
