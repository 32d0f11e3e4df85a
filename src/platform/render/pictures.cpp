/*
 * Serves frames of pictures in the variant whose scale fits the size asked for, reading files and
 * scaling large frames on other threads. A name leads through lookUp to a Picture kept in
 * pictures_, and a size leads through variantFor to one of its variants, whose reading starts
 * there. Once ready says yes, paint collects the job that ready started, or scales at once.
 * variantFor counts up uses_, and these counts decide which files dropLongUnused and
 * forgetFilesSince let go.
 */
#include "platform/render/pictures.hpp"

#include "base/files.hpp"
#include "base/json.hpp"

namespace tarkon::platform::detail {

void describe(json::Node& node, Pictures::IndexEntry& entry) {
    node.required("width", entry.width);
    node.required("height", entry.height);
    node.field("columns", entry.columns);
    node.field("rows", entry.rows);
    node.expect(entry.columns > 0 && entry.rows > 0, "the grid is empty");
}

namespace {

constexpr int kLargestScale = 4;
constexpr std::size_t kMemoryForFiles = 56 << 20;

/// Scaling this many pixels would hold up a frame, so up to `kJobs` such frames are scaled on other threads.
constexpr double kLargeFrame = 400 * 400;
constexpr std::size_t kJobs = 2;

/// A variant may be enlarged by this much before the next, which takes far longer to read, is preferred.
constexpr double kToleratedEnlargement = 1.15;

std::vector<Picture::Variant> variantsOf(const files::Path& plain) {
    std::vector<Picture::Variant> variants;
    for (int scale = 1; scale <= kLargestScale; ++scale) {
        files::Path file = plain;
        if (scale > 1) {
            file.replace_filename(fmt::format("{}@{}x{}", plain.stem().string(), scale, plain.extension().string()));
        }
        std::error_code ignored;
        if (is_regular_file(file, ignored)) variants.push_back({.file = file, .scale = scale});
    }
    return variants;
}

bool isDone(const auto& future) {
    // An invalid future must not be waited for, so that is tested first. The wait of no length
    // only polls; it can say ready because the futures here come from std::launch::async, while a
    // deferred one never would.
    return future.valid() && future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool isRead(const Picture::Variant& variant) {
    return isDone(variant.frames);
}

}  // namespace

Pictures::Pictures(std::string folder, Problems& problems) : folder_(std::move(folder)), problems_(problems) {
    const auto text = files::read(files::Path(folder_) / "pictures.json");
    if (!text) return;
    auto index = json::parse<decltype(index_)>(*text);
    if (index) {
        index_ = std::move(*index);
    } else {
        problems_.report("Damaged pictures.json: " + index.error());
    }
}

Picture& Pictures::find(std::string_view name) {
    Picture& picture = lookUp(name);
    if (picture.variants.empty()) problems_.report("Missing picture: " + picture.name);
    return picture;
}

Picture& Pictures::lookUp(std::string_view name) {
    if (const auto known = pictures_.find(name); known != pictures_.end()) return known->second;
    // The entry is made before any file is looked for, so a missing picture is remembered too,
    // without variants, and the disk is not asked again.
    Picture& picture = pictures_[std::string(name)];
    picture.name = name;
    if (const auto plain = files::inside(folder_, name)) picture.variants = variantsOf(*plain);
    if (picture.variants.empty()) return picture;

    if (const auto listed = index_.find(picture.name); listed != index_.end()) {
        const IndexEntry& entry = listed->second;
        picture.columns = entry.columns;
        picture.rows = entry.rows;
        picture.frameSize = {1.0 * entry.width / entry.columns, 1.0 * entry.height / entry.rows};
    } else if (const auto size = readPngSize(picture.variants.front().file)) {
        // The first variant need not be the plain file. If only the one of scale 3 exists and is
        // 300 wide, the frame is 100 wide.
        picture.frameSize = Size{size->width, size->height} * (1.0 / picture.variants.front().scale);
    } else {
        picture.variants.clear();
    }
    return picture;
}

// Returns the lowest scale that suffices, or a finer one already read while that is still being
// read. The picture must have variants: the search stops before the last one, which is the answer
// when none suffices. For a frame 100 wide, a width of 220 needs 2.2, and scale 2 will do since 2
// * 1.15 = 2.3; a width of 240 takes scale 3.
Picture::Variant& Pictures::variantFor(Picture& picture, PixelSize size) {
    const double needed = std::max(size.width / picture.frameSize.width, size.height / picture.frameSize.height);
    auto& variants = picture.variants;
    const auto least = std::find_if(variants.begin(), variants.end() - 1, [&](const Picture::Variant& variant) {
        return variant.scale * kToleratedEnlargement >= needed;
    });
    least->lastUse = ++uses_;
    if (!least->frames.valid()) {
        dropLongUnused();
        least->frames = std::async(std::launch::async, PackedFrames::read, least->file, picture.columns, picture.rows);
        least->firstUse = uses_;
    }
    if (isRead(*least)) return *least;
    // Scaling down from a far larger variant would cost every later painting several times over, so that one only
    // stands in while the suitable one is read.
    const auto atHand = std::find_if(least + 1, variants.end(), isRead);
    if (atHand == variants.end()) return *least;
    atHand->lastUse = uses_;
    return *atHand;
}

void Pictures::request(Picture& picture, PixelSize size) {
    if (!picture.variants.empty()) variantFor(picture, size);
}

std::optional<PixelSize> Pictures::standIn(Picture& picture, PixelSize size) {
    if (picture.variants.empty()) return std::nullopt;
    const Picture::Variant& suitable = variantFor(picture, size);
    if (isRead(suitable)) return std::nullopt;
    const Picture::Variant* coarser = nullptr;
    for (const Picture::Variant& variant : picture.variants) {
        if (variant.scale < suitable.scale && isRead(variant) && variant.frames.get()) coarser = &variant;
    }
    if (coarser == nullptr) return std::nullopt;
    // At exactly its scale, where no coarser variant would do.
    const double needed = std::max(size.width / picture.frameSize.width, size.height / picture.frameSize.height);
    // Stays below 1 / 1.15, since variantFor passed over the coarser variant. With scale 1 read
    // and 4 needed, 400 by 200 becomes 100 by 50.
    const double share = coarser->scale / needed;
    return PixelSize{std::max(1, static_cast<int>(size.width * share)),
                     std::max(1, static_cast<int>(size.height * share))};
}

bool Pictures::ready(const Order& order) {
    if (order.picture->variants.empty()) return true;
    const Picture::Variant& variant = variantFor(*order.picture, order.size);
    if (!isRead(variant)) return false;
    const Size source = order.picture->frameSize * variant.scale;
    const double pixels = std::max(source.width * source.height, order.used.width * order.used.height);
    // A failed reading counts as ready, so that paint gets to report it.
    if (pixels < kLargeFrame || !variant.frames.get()) return true;

    if (const auto job = std::ranges::find(jobs_, order, &Job::order); job != jobs_.end()) return isDone(job->result);
    // With all places taken, the oldest job makes way once it is done, even if its bitmap was
    // never collected. Otherwise nothing starts now, and a later call tries again.
    if (jobs_.size() == kJobs && isDone(jobs_.front().result)) jobs_.erase(jobs_.begin());
    if (jobs_.size() < kJobs) {
        // The copied shared future keeps the frames alive if the variant lets go of them while the
        // thread is scaling.
        jobs_.push_back({order, std::async(std::launch::async, [order, frames = variant.frames] {
                             return frames.get()->unpackScaled(order.frame - 1, order.size, order.used);
                         })});
    }
    return false;
}

Bitmap Pictures::paint(const Order& order) {
    if (order.picture->variants.empty()) return Bitmap(order.size);
    if (const auto job = std::ranges::find(jobs_, order, &Job::order); job != jobs_.end()) {
        Bitmap bitmap = job->result.get();
        jobs_.erase(job);
        return bitmap;
    }
    const Result<PackedFrames>& frames = variantFor(*order.picture, order.size).frames.get();
    if (frames) return frames->unpackScaled(order.frame - 1, order.size, order.used);
    problems_.report("Damaged picture: " + frames.error());
    return Bitmap(order.size);
}

void Pictures::forgetFilesSince(std::uint64_t uses) {
    for (auto& [name, picture] : pictures_) {
        for (Picture::Variant& variant : picture.variants) {
            // A caller that noted 7 uses lets go of a file first asked for at use 8, and keeps one
            // from use 7 even if it was used again since.
            if (variant.frames.valid() && variant.firstUse > uses) variant.frames = {};
        }
    }
}

void Pictures::dropLongUnused() {
    std::vector<Picture::Variant*> read;
    for (auto& [name, picture] : pictures_) {
        for (Picture::Variant& variant : picture.variants) {
            if (isRead(variant) && variant.frames.get()) read.push_back(&variant);
        }
    }
    std::ranges::sort(read, std::greater(), &Picture::Variant::lastUse);
    std::size_t bytes = 0;
    for (Picture::Variant* variant : read) {
        // Sizes add up from the latest use backwards; once the sum exceeds the limit, that file
        // and the ones used longer ago go. Files still being read are not counted.
        bytes += variant->frames.get()->bytes();
        if (bytes > kMemoryForFiles) variant->frames = {};
    }
}

}  // namespace tarkon::platform::detail
