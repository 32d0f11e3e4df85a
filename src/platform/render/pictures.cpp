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

bool isRead(const Picture::Variant& variant) {
    return variant.frames.valid() && variant.frames.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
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

bool Pictures::has(std::string_view name) {
    return !lookUp(name).variants.empty();
}

Picture& Pictures::lookUp(std::string_view name) {
    if (const auto known = pictures_.find(name); known != pictures_.end()) return known->second;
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
        picture.frameSize = Size{size->width, size->height} * (1.0 / picture.variants.front().scale);
    } else {
        picture.variants.clear();
    }
    return picture;
}

Picture::Variant& Pictures::variantFor(Picture& picture, PixelSize size) {
    const double needed = std::max(size.width / picture.frameSize.width, size.height / picture.frameSize.height);
    auto& variants = picture.variants;
    const auto least = std::find_if(variants.begin(), variants.end() - 1, [&](const Picture::Variant& variant) {
        return variant.scale * kToleratedEnlargement >= needed;
    });
    const auto atHand = std::find_if(least, variants.end(), [](const auto& variant) { return variant.frames.valid(); });
    Picture::Variant& chosen = atHand != variants.end() ? *atHand : *least;
    chosen.lastUse = ++uses_;
    if (!chosen.frames.valid()) {
        dropLongUnused();
        chosen.frames = std::async(std::launch::async, PackedFrames::read, chosen.file, picture.columns, picture.rows);
    }
    return chosen;
}

void Pictures::request(Picture& picture, PixelSize size) {
    if (!picture.variants.empty()) variantFor(picture, size);
}

bool Pictures::ready(Picture& picture, PixelSize size) {
    return picture.variants.empty() || isRead(variantFor(picture, size));
}

Bitmap Pictures::paint(Picture& picture, int frame, PixelSize size) {
    if (picture.variants.empty()) return Bitmap(size);
    const Result<PackedFrames>& frames = variantFor(picture, size).frames.get();
    if (frames) return resample(frames->unpack(frame - 1), size);
    problems_.report("Damaged picture: " + frames.error());
    return Bitmap(size);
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
        bytes += variant->frames.get()->bytes();
        if (bytes > kMemoryForFiles) variant->frames = {};
    }
}

}  // namespace tarkon::platform::detail
