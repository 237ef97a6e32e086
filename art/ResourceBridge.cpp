// The resource sources backed by the art library's cache and synthesizer.
#include "art/ResourceBridge.h"

#include <string>

#include "art/ArtLibrary.h"
#include "art/Sound.h"
#include "platform/Resources.h"

namespace art {
namespace {

std::optional<engine::PictureData> Picture(std::string_view path) {
  std::optional<PictureInfo> info = PictureInfoFor(path);
  std::shared_ptr<const engine::Image> image = info ? CachedPicture(path) : nullptr;
  if (!image) return std::nullopt;
  engine::PictureData data;
  data.image = *image;
  // The art measures its pivot from the top; the engine from the bottom.
  data.pivot = {info->pivotX, 1.0f - info->pivotY};
  data.pixelsPerUnit = info->pixelsPerUnit;
  data.border = {static_cast<float>(info->sliceLeft), static_cast<float>(info->sliceBottom),
                 static_cast<float>(info->sliceRight), static_cast<float>(info->sliceTop)};
  return data;
}

std::optional<engine::AudioClip> Sound(std::string_view path) {
  std::string_view prefix = kSoundPrefix;
  if (engine::Resources::Key(path.substr(0, prefix.size())) != engine::Resources::Key(prefix)) {
    return std::nullopt;
  }
  std::optional<Pcm> pcm = SynthesizeSound(path.substr(prefix.size()));
  if (!pcm) return std::nullopt;
  engine::AudioClip clip;
  clip.sampleRate = pcm->sampleRate;
  clip.samples = std::move(pcm->samples);
  return clip;
}

}  // namespace

void InstallResources(engine::Resources& resources) {
  resources.SetPictureSource(Picture);
  resources.SetSoundSource(Sound);
}

}  // namespace art
