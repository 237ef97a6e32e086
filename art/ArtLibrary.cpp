// The picture library: the catalogue of every picture by path, its lookup and its caches.
#include "art/ArtLibrary.h"

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "art/Draw.h"
#include "art/PictureCatalog.h"
#include "art/PictureStore.h"
#include "platform/Parallel.h"

namespace art {

namespace {

std::string Folded(std::string_view path) {
  std::string key(path);
  for (char& c : key)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

struct Catalogue {
  PictureList entries;
  std::unordered_map<std::string, size_t> byKey;

  Catalogue() {
    AddCardPictures(entries);
    AddTablePictures(entries);
    AddAvatarPictures(entries);
    AddBoardPictures(entries);
    AddInterfacePictures(entries);
    AddIconPictures(entries);
    AddMenuPictures(entries);
    AddRewardPictures(entries);
    AddMenuIconPictures(entries);
    for (size_t i = 0; i < entries.size(); ++i)
      byKey.emplace(Folded(entries[i].path), i);
  }

  const PictureEntry* Find(std::string_view path) const {
    const auto it = byKey.find(Folded(path));
    return it == byKey.end() ? nullptr : &entries[it->second];
  }
};

const Catalogue& TheCatalogue() {
  static const Catalogue catalogue;
  return catalogue;
}

struct Cache {
  std::mutex mutex;
  std::unordered_map<std::string, std::shared_ptr<const engine::Image>> pictures;
  // Pictures a thread is reading or drawing now: another thread asking for one waits for it
  // rather than doing the same work again.
  std::unordered_set<std::string> making;
  std::condition_variable made;
};

// Waits, with the cache locked, while another thread makes the picture. True when this thread
// is to make it (it is marked as being made), false when it is cached.
bool WaitOrClaim(Cache& cache, std::unique_lock<std::mutex>& lock, const std::string& key) {
  cache.made.wait(lock, [&] { return !cache.making.count(key); });
  if (cache.pictures.count(key)) return false;
  cache.making.insert(key);
  return true;
}

// Ends a claim, whether or not the picture was made, and wakes the threads waiting for it.
struct Claim {
  Cache& cache;
  const std::string& key;
  ~Claim() {
    {
      std::lock_guard<std::mutex> lock(cache.mutex);
      cache.making.erase(key);
    }
    cache.made.notify_all();
  }
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

engine::Image Paint(const PictureEntry& entry) {
  draw::Canvas canvas(entry.info.width, entry.info.height);
  entry.paint(canvas.Context(), entry.info.width, entry.info.height);
  return canvas.Take();
}

// The picture as kept on disk by an earlier run, else drawn now and kept for the next one.
engine::Image KeptOrPainted(const PictureEntry& entry) {
  if (auto kept = store::Read(entry.path, entry.info.width, entry.info.height))
    return std::move(*kept);
  engine::Image image = Paint(entry);
  store::Write(entry.path, image);
  return image;
}

}  // namespace

PictureInfo CentredInfo(int width, int height, float pixelsPerUnit) {
  PictureInfo info;
  info.width = width;
  info.height = height;
  info.pixelsPerUnit = pixelsPerUnit;
  return info;
}

PictureInfo Sliced(int width, int height, int slice) {
  PictureInfo info = CentredInfo(width, height);
  info.sliceLeft = info.sliceRight = info.sliceTop = info.sliceBottom = slice;
  return info;
}

std::vector<std::string> AllPicturePaths() {
  std::vector<std::string> paths;
  for (const PictureEntry& entry : TheCatalogue().entries)
    paths.push_back(entry.path);
  return paths;
}

std::optional<PictureInfo> PictureInfoFor(std::string_view path) {
  const PictureEntry* entry = TheCatalogue().Find(path);
  if (entry == nullptr) return std::nullopt;
  return entry->info;
}

std::optional<engine::Image> RenderPicture(std::string_view path) {
  const PictureEntry* entry = TheCatalogue().Find(path);
  if (entry == nullptr) return std::nullopt;
  return Paint(*entry);
}

std::shared_ptr<const engine::Image> CachedPicture(std::string_view path) {
  const PictureEntry* entry = TheCatalogue().Find(path);
  if (entry == nullptr) return nullptr;
  Cache& cache = TheCache();
  const std::string key = Folded(path);
  {
    std::unique_lock<std::mutex> lock(cache.mutex);
    if (!WaitOrClaim(cache, lock, key)) return cache.pictures[key];
  }
  // Made outside the lock so that other pictures can be made meanwhile.
  Claim claim{cache, key};
  auto picture = std::make_shared<const engine::Image>(KeptOrPainted(*entry));
  picture->pixels.Opaque();  // looked at here, often on a loading thread, not by the renderer
  std::lock_guard<std::mutex> lock(cache.mutex);
  return cache.pictures.emplace(key, std::move(picture)).first->second;
}

std::shared_ptr<const engine::Image> TakePicture(std::string_view path) {
  Cache& cache = TheCache();
  const std::string key = Folded(path);
  {
    std::unique_lock<std::mutex> lock(cache.mutex);
    cache.made.wait(lock, [&] { return !cache.making.count(key); });
    const auto it = cache.pictures.find(key);
    if (it != cache.pictures.end()) {
      std::shared_ptr<const engine::Image> picture = std::move(it->second);
      cache.pictures.erase(it);
      return picture;
    }
  }
  std::optional<engine::Image> kept = KeptPicture(path);
  return kept ? std::make_shared<const engine::Image>(std::move(*kept)) : nullptr;
}

std::optional<engine::Image> KeptPicture(std::string_view path) {
  const PictureEntry* entry = TheCatalogue().Find(path);
  if (entry == nullptr) return std::nullopt;
  return KeptOrPainted(*entry);
}

void WarmPictures(const std::vector<std::string>& paths) {
  engine::OnAllCores(paths.size(), [&paths](size_t i) { CachedPicture(paths[i]); });
}

std::string UsePictureFolder(const std::filesystem::path& folder) {
  return store::Open(folder);
}

void StopUsingPictureFolder() {
  store::Close();
}

std::vector<std::string> FirstPictures(std::string_view scene) {
  return store::ReadList(scene);
}

void KeepFirstPictures(std::string_view scene, const std::vector<std::string>& paths) {
  store::WriteList(scene, paths);
}

void ClearPictureCache() {
  Cache& cache = TheCache();
  std::lock_guard<std::mutex> lock(cache.mutex);
  cache.pictures.clear();
}

}  // namespace art
