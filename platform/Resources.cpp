// Resource lookup by case-insensitive path, with caches and one warning per missing path.
#include "platform/Resources.h"

#include <cctype>

#include "platform/Log.h"
#include "platform/SceneObject.h"

namespace engine {

std::string Resources::Key(std::string_view path) {
  std::string key(path);
  for (char& c : key)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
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
  std::string key = Key(path);
  auto it = spriteCache_.find(key);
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
  spriteCache_.emplace(std::move(key), sprite);  // a miss is remembered too: one warning
  return sprite;
}

std::shared_ptr<const AudioClip> Resources::LoadClip(std::string_view path) {
  std::string key = Key(path);
  auto it = clipCache_.find(key);
  if (it != clipCache_.end()) return it->second;
  std::shared_ptr<const AudioClip> clip;
  if (auto data = sounds_ ? sounds_(path) : std::nullopt) {
    data->path = std::string(path);
    clip = std::make_shared<const AudioClip>(std::move(*data));
  } else {
    Log::Warning("no sound at '" + std::string(path) + "'");
  }
  clipCache_.emplace(std::move(key), clip);
  return clip;
}

void Resources::RegisterPrefab(std::string name, Prefab build) {
  prefabs_[Key(name)] = std::move(build);
}

bool Resources::HasPrefab(std::string_view name) const {
  return prefabs_.find(Key(name)) != prefabs_.end();
}

SceneObject* Resources::Instantiate(std::string_view name, SceneObject& parent) {
  auto it = prefabs_.find(Key(name));
  if (it == prefabs_.end()) {
    Log::Error("no prefab named '" + std::string(name) + "'");
    return nullptr;
  }
  SceneObject& object = parent.AddChild(std::string(name));
  it->second(object);
  return &object;
}

}  // namespace engine
