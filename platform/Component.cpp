// Components: their sequences die with them, and so does any instance they held.
#include "platform/Component.h"

#include "platform/App.h"
#include "platform/SceneObject.h"

namespace engine {

Component::~Component() {
  if (!object_) return;
  // The object stopped every sequence before its first component went; this catches one that
  // another component's destructor started since.
  object_->app().sequences().StopAll(this);
  object_->app().instances().Release(this);
}

App& Component::app() const {
  return object_->app();
}

SequenceHandle Component::StartSequence(Sequence sequence) {
  return app().sequences().Start(std::move(sequence), this);
}

void Component::StopAllSequences() {
  app().sequences().StopAll(this);
}

}  // namespace engine
