// The resource sources backed by the art library's cache and synthesizer.
#include "art/ResourceBridge.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <system_error>

#include "art/ArtLibrary.h"
#include "art/PictureStore.h"
#include "art/Sound.h"
#include "look/Counts.h"
#include "look/Pictures.h"
#include "platform/Parallel.h"
#include "platform/Resources.h"

namespace art {
namespace {

// A resource cache that lends its pixels to a window takes them out of the art's cache, so that
// they are freed once the window has them; otherwise both share one copy.
std::optional<engine::PictureData> Picture(std::string_view path, bool handOver) {
  std::optional<PictureInfo> info = PictureInfoFor(path);
  std::shared_ptr<const engine::Image> image;
  if (info) image = handOver ? TakePicture(path) : CachedPicture(path);
  if (!image) return std::nullopt;
  engine::PictureData data;
  data.image = std::move(image);
  // The art measures its pivot from the top; the engine from the bottom.
  data.pivot = {info->pivotX, 1.0f - info->pivotY};
  data.pixelsPerUnit = info->pixelsPerUnit;
  data.border = {static_cast<float>(info->sliceLeft), static_cast<float>(info->sliceBottom),
                 static_cast<float>(info->sliceRight), static_cast<float>(info->sliceTop)};
  return data;
}

// Sounds made (or read) ahead, each handed over once to the resource cache that keeps it.
struct WarmSounds {
  std::mutex mutex;
  std::map<std::string, Pcm, std::less<>> pcm;  // by the name's lookup key
};

WarmSounds& TheWarmSounds() {
  static WarmSounds sounds;
  return sounds;
}

std::optional<Pcm> Synthesized(std::string_view name) {
  WarmSounds& warm = TheWarmSounds();
  {
    std::lock_guard<std::mutex> lock(warm.mutex);
    const auto it = warm.pcm.find(engine::Resources::Key(name));
    if (it != warm.pcm.end()) {
      Pcm pcm = std::move(it->second);
      warm.pcm.erase(it);
      return pcm;
    }
  }
  return KeptOrSynthesizedSound(name);
}

std::optional<engine::AudioClip> Sound(std::string_view path) {
  std::string_view prefix = kSoundPrefix;
  if (engine::Resources::Key(path.substr(0, prefix.size())) != engine::Resources::Key(prefix)) {
    return std::nullopt;
  }
  std::optional<Pcm> pcm = Synthesized(path.substr(prefix.size()));
  if (!pcm) return std::nullopt;
  engine::AudioClip clip;
  clip.sampleRate = pcm->sampleRate;
  clip.samples = std::move(pcm->samples);
  return clip;
}

// Pictures kept ahead give way to the start's own work by this much of the system's priority.
constexpr int kAheadPriorityStep = 10;
constexpr int kLowestPriority = 19;

// The pictures a new game may show that no list of an earlier start names: the opponent's face
// is drawn by lot.
std::vector<std::string> DrawnByLot() {
  std::vector<std::string> paths;
  for (int i = 0; i < look::kAvatarCount; ++i)
    paths.push_back(look::AvatarPicture(i));
  return paths;
}

// In the picture folder already, or with no folder to keep it in.
bool IsKept(const std::string& path) {
  const std::optional<PictureInfo> info = PictureInfoFor(path);
  if (!info) return true;
  const std::filesystem::path file = store::FileFor(path, info->width, info->height);
  std::error_code ec;
  return file.empty() || std::filesystem::exists(file, ec);
}

void LowerThisThreadsPriority() {
  const auto self = static_cast<id_t>(gettid());
  errno = 0;
  const int now = getpriority(PRIO_PROCESS, self);
  if (errno == 0)
    setpriority(PRIO_PROCESS, self, std::min(now + kAheadPriorityStep, kLowestPriority));
}

// Draws and keeps the pictures not in the folder yet, on threads of lower priority than the
// start's, and returns once all are kept (or the folder takes no more).
void KeepAhead(const std::vector<std::string>& paths) {
  std::vector<std::string> missing;
  std::copy_if(paths.begin(), paths.end(), std::back_inserter(missing),
               [](const std::string& path) { return !IsKept(path); });
  std::atomic<size_t> next{0};
  std::vector<std::thread> threads(std::min<size_t>(missing.size(), engine::Cores() / 2 + 1));
  for (std::thread& thread : threads) {
    thread = std::thread([&missing, &next] {
      LowerThisThreadsPriority();
      for (size_t i = next++; i < missing.size(); i = next++) {
        KeptPicture(missing[i]);
        // A folder that takes no more files (a full disk) is not drawn for in vain.
        if (!IsKept(missing[i])) next = missing.size();
      }
    });
  }
  for (std::thread& thread : threads)
    thread.join();
}

// The listed pictures were kept by the last start, so they are read, not drawn: more threads
// than this reading them at once wait for each other (on the process's memory map and the
// system's file cache) and slow the start's own threads beside them, more than they gain.
constexpr unsigned kWarmThreads = 4;

// A picture of at least this many pixels is read before anything else: the few that large take
// longest by far, and the scene cannot be built before the last of them is read.
constexpr long kLargePicturePixels = 1L << 18;

long PixelCount(const std::string& path) {
  const std::optional<PictureInfo> info = PictureInfoFor(path);
  return info ? static_cast<long>(info->width) * info->height : 0;
}

// The pictures to warm: the large ones, largest first, and the others in the order given (the
// one the scene asks for them in); the sounds go between the two, few and small.
struct WarmOrder {
  std::vector<std::string> large, rest;
};

WarmOrder OrderForWarming(const std::vector<std::string>& paths) {
  WarmOrder order;
  std::partition_copy(
      paths.begin(), paths.end(), std::back_inserter(order.large), std::back_inserter(order.rest),
      [](const std::string& path) { return PixelCount(path) >= kLargePicturePixels; });
  std::stable_sort(
      order.large.begin(), order.large.end(),
      [](const std::string& a, const std::string& b) { return PixelCount(a) > PixelCount(b); });
  return order;
}

void WarmSound(const std::string& name) {
  std::optional<Pcm> pcm = KeptOrSynthesizedSound(name);
  if (!pcm) return;
  WarmSounds& warm = TheWarmSounds();
  std::lock_guard<std::mutex> lock(warm.mutex);
  warm.pcm.insert_or_assign(engine::Resources::Key(name), std::move(*pcm));
}

}  // namespace

void InstallResources(engine::Resources& resources) {
  resources.SetPictureSource(
      [&resources](std::string_view path) { return Picture(path, resources.LendsPixels()); });
  resources.SetPixelSource(KeptPicture);
  resources.SetSoundSource(Sound);
}

void WarmResources(const std::vector<std::string>& picturePaths, unsigned threads) {
  const std::vector<std::string> sounds = AllSoundNames();
  const WarmOrder order = OrderForWarming(picturePaths);
  engine::OnAllCores(
      order.large.size() + sounds.size() + order.rest.size(),
      [&](size_t i) {
        if (i < order.large.size()) {
          CachedPicture(order.large[i]);
        } else if (i < order.large.size() + sounds.size()) {
          WarmSound(sounds[i - order.large.size()]);
        } else {
          CachedPicture(order.rest[i - order.large.size() - sounds.size()]);
        }
      },
      threads);
}

ResourceWarmer::ResourceWarmer(std::vector<std::string> picturePaths)
    : thread_([paths = std::move(picturePaths)] {
        WarmResources(paths, kWarmThreads);
        KeepAhead(DrawnByLot());
      }) {}

}  // namespace art
