// Resources by path: pictures, sounds and prefabs, found whatever the letter case.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Audio.h"
#include "platform/Render.h"

namespace engine {

class SceneObject;

// What a picture source hands over for a path.
struct PictureData {
  std::shared_ptr<const Image> image;  // shared with the source's own cache, not copied
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  SliceBorder border;
};

class Resources {
 public:
  using PictureSource = std::function<std::optional<PictureData>(std::string_view path)>;
  using SoundSource = std::function<std::optional<AudioClip>(std::string_view path)>;
  using Prefab = std::function<void(SceneObject& root)>;

  void SetPictureSource(PictureSource source) { pictures_ = std::move(source); }
  void SetSoundSource(SoundSource source) { sounds_ = std::move(source); }

  // Null, logged once, when no picture or sound has that path.
  std::shared_ptr<const Sprite> LoadSprite(std::string_view path);
  std::shared_ptr<const AudioClip> LoadClip(std::string_view path);

  // A prefab fills a fresh object; Instantiate makes one under the parent (null: scene root).
  void RegisterPrefab(std::string name, Prefab build);
  bool HasPrefab(std::string_view name) const;
  SceneObject* Instantiate(std::string_view name, SceneObject& parent);

  static std::string Key(std::string_view path);  // the case-insensitive lookup key

  // The paths of the pictures loaded so far, in the order they were first loaded.
  const std::vector<std::string>& LoadedPictures() const { return loadedPictures_; }

 private:
  PictureSource pictures_;
  SoundSource sounds_;
  std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> spriteCache_;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clipCache_;
  std::map<std::string, Prefab, std::less<>> prefabs_;
  std::vector<std::string> loadedPictures_;
};

}  // namespace engine
