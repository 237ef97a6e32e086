// The base of the components that live once per app run and survive scene loads.
#pragma once

#include "platform/App.h"
#include "platform/Component.h"
#include "platform/SceneObject.h"

namespace engine {

// `class Ads : public PersistentSingleton<Ads>`. The first one created claims the app's
// instance of T and its root object is kept across scene loads; a later copy (the same scene
// loaded again) removes its whole object at the end of the frame and never runs AwakeInstance,
// Start or Update. The instance is released when it is destroyed.
template <class T>
class PersistentSingleton : public Component {
 public:
  // The live instance in this app, or null.
  static T* Instance(App& app) { return app.instances().Get<T>(); }

  void Awake() final {
    if (!app().instances().Claim(static_cast<T*>(this))) {
      enabled = false;
      object().Destroy();
      return;
    }
    app().scenes().MakePersistent(object());
    AwakeInstance();
  }

 protected:
  // What a derived class would do in Awake; only the instance gets it.
  virtual void AwakeInstance() {}
};

}  // namespace engine
