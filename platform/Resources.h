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
  // A picture's pixels read again by path (from a cache, else drawn), for a backend that let
  // them go and needs them back.
  using PixelSource = std::function<std::optional<Image>(std::string_view path)>;
  using SoundSource = std::function<std::optional<AudioClip>(std::string_view path)>;
  using Prefab = std::function<void(SceneObject& root)>;

  void SetPictureSource(PictureSource source) { pictures_ = std::move(source); }
  void SetSoundSource(SoundSource source) { sounds_ = std::move(source); }
  void SetPixelSource(PixelSource source) { pixelSource_ = std::move(source); }

  // For a backend that keeps pictures itself (the window's textures). From now on a loaded
  // sprite's image holds only its size, and its pixels wait here to be taken once.
  void LendPixels() { lending_ = true; }
  bool LendsPixels() const { return lending_; }
  // The pixels of a sprite image loaded while lending: the first time the ones it was loaded
  // with (not kept here afterwards), later read again through the pixel source. Null for an
  // image not lent, or when its pixels cannot be had whole and of its size again.
  std::shared_ptr<const Image> TakePixels(const Image* image);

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
  std::shared_ptr<const Image> Lend(std::string_view path, std::shared_ptr<const Image> pixels);

  struct Lent {
    std::string path;
    std::shared_ptr<const Image> pixels;  // until first taken
  };
  PixelSource pixelSource_;
  bool lending_ = false;
  std::map<const Image*, Lent> lent_;  // by the size-only image the sprite holds
};

}  // namespace engine
