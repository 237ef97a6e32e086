// Resource lookup by case-insensitive path, with caches and one warning per missing path.
#include "platform/Resources.h"

#include <array>

#include "platform/Log.h"
#include "platform/SceneObject.h"

namespace engine {
namespace {

// ASCII only, as the C locale the game runs in lowers letters.
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The lookup key of a path, made without taking memory for a path of the usual length: a scene
// start looks up hundreds of paths, most of them found in a cache.
class LookupKey {
 public:
  explicit LookupKey(std::string_view path) {
    char* out = short_.data();
    if (path.size() > short_.size()) {
      long_.resize(path.size());
      out = long_.data();
    }
    for (size_t i = 0; i < path.size(); ++i)
      out[i] = Lower(path[i]);
    key_ = std::string_view(out, path.size());
  }
  LookupKey(const LookupKey&) = delete;
  LookupKey& operator=(const LookupKey&) = delete;
  std::string_view view() const { return key_; }

 private:
  std::array<char, 96> short_;
  std::string long_;
  std::string_view key_;
};

}  // namespace

std::string Resources::Key(std::string_view path) {
  return std::string(LookupKey(path).view());
}

std::shared_ptr<const Image> Resources::Lend(std::string_view path,
                                             std::shared_ptr<const Image> pixels) {
  auto sized = std::make_shared<Image>();
  sized->width = pixels->width;
  sized->height = pixels->height;
  lent_[sized.get()] = {std::string(path), std::move(pixels)};
  return sized;
}

std::shared_ptr<const Image> Resources::TakePixels(const Image* image) {
  const auto it = lent_.find(image);
  if (it == lent_.end()) return nullptr;
  std::shared_ptr<const Image> pixels = std::move(it->second.pixels);
  it->second.pixels.reset();
  if (!pixels && pixelSource_) {
    if (std::optional<Image> again = pixelSource_(it->second.path))
      pixels = std::make_shared<const Image>(std::move(*again));
  }
  // Pixels of another size or short of some would show a damaged picture: none is drawn instead.
  if (pixels && pixels->HasPixels() && pixels->width == image->width &&
      pixels->height == image->height)
    return pixels;
  Log::Warning("the pixels of '" + it->second.path + "' cannot be had again");
  return nullptr;
}

std::shared_ptr<const Sprite> Resources::LoadSprite(std::string_view path) {
  const LookupKey key(path);
  auto it = spriteCache_.find(key.view());
  if (it != spriteCache_.end()) return it->second;
  std::shared_ptr<const Sprite> sprite;
  auto data = pictures_ ? pictures_(path) : std::nullopt;
  if (data && data->image) {
    auto s = std::make_shared<Sprite>();
    s->path = std::string(path);
    s->image = lending_ ? Lend(path, std::move(data->image)) : std::move(data->image);
    s->pivot = data->pivot;
    s->pixelsPerUnit = data->pixelsPerUnit;
    s->border = data->border;
    sprite = std::move(s);
    loadedPictures_.emplace_back(path);
  } else {
    Log::Warning("no picture at '" + std::string(path) + "'");
  }
  spriteCache_.emplace(key.view(), sprite);  // a miss is remembered too: one warning
  return sprite;
}

std::shared_ptr<const AudioClip> Resources::LoadClip(std::string_view path) {
  const LookupKey key(path);
  auto it = clipCache_.find(key.view());
  if (it != clipCache_.end()) return it->second;
  std::shared_ptr<const AudioClip> clip;
  if (auto data = sounds_ ? sounds_(path) : std::nullopt) {
    data->path = std::string(path);
    clip = std::make_shared<const AudioClip>(std::move(*data));
  } else {
    Log::Warning("no sound at '" + std::string(path) + "'");
  }
  clipCache_.emplace(key.view(), clip);
  return clip;
}

void Resources::RegisterPrefab(std::string name, Prefab build) {
  prefabs_[Key(name)] = std::move(build);
}

bool Resources::HasPrefab(std::string_view name) const {
  return prefabs_.find(LookupKey(name).view()) != prefabs_.end();
}

SceneObject* Resources::Instantiate(std::string_view name, SceneObject& parent) {
  auto it = prefabs_.find(LookupKey(name).view());
  if (it == prefabs_.end()) {
    Log::Error("no prefab named '" + std::string(name) + "'");
    return nullptr;
  }
  SceneObject& object = parent.AddChild(std::string(name));
  it->second(object);
  return &object;
}

}  // namespace engine
