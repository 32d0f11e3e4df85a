/*
 * Reads a PNG sheet into frames that are kept compressed in memory, unpacks them at their own or
 * another size, and writes screenshots. `PackedFrames::read` takes rows from `PngReader`,
 * premultiplies them into bands, and has `add` compress each band into one `PackedStore`. `unpack`
 * and `unpackScaled` go the other way, finding bands by their offsets in the store. Both sides
 * must cut a frame into the same bands, which is why they share `rowsOf`. A reader needs a
 * successful `readHeader` before its size or rows are used.
 */
#include "platform/render/picture_file.hpp"

#include <csetjmp>
#include <cstdio>
#include <filesystem>

#include <lz4.h>
#include <png.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/stage.hpp"

namespace tarkon::platform {
namespace detail {
namespace {

// A file with a longer side is refused. A band of this width takes 16384 * 4 * 32 = 2 MiB, so the
// lengths passed to LZ4 fit an int.
constexpr int kLongestSide = 16384;

/// Rows packed together: enough for the packing to find its matches, few enough that scaling holds little at once.
constexpr int kBandRows = 32;

/// Hands out the rows of a PNG file. The library reports faults by a long jump, so the functions that call it hold
/// nothing that has a destructor.
class PngReader {
public:
    // The error callback must not return to the library, so it jumps to the latest `setjmp`. A
    // file that cannot be opened shows up in `readHeader`.
    explicit PngReader(const std::string& file)
        : file_(std::fopen(file.c_str(), "rbe")),
          png_(png_create_read_struct(
              PNG_LIBPNG_VER_STRING, nullptr, [](png_structp png, png_const_charp) { png_longjmp(png, 1); },
              [](png_structp, png_const_charp) {})),
          info_(png_create_info_struct(png_)) {}
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() {
        png_destroy_read_struct(&png_, &info_, nullptr);
        if (file_ != nullptr) std::fclose(file_);
    }

    bool readHeader() {
        // `info_` is also null when `png_` could not be created, so this covers both.
        if (file_ == nullptr || info_ == nullptr) return false;
        // Every method that can fail inside the library sets its own target, since a jump into a
        // function that has returned is undefined.
        if (setjmp(png_jmpbuf(png_)) != 0) return false;
        png_init_io(png_, file_);
        png_set_user_limits(png_, kLongestSide, kLongestSide);
        png_read_info(png_, info_);
        // Palettes, grey, low depths and 16 bits all come out as four bytes per pixel: blue,
        // green, red, alpha. The requests must precede `png_read_update_info`, which puts them
        // into effect.
        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, 255, PNG_FILLER_AFTER);
        png_set_bgr(png_);
        png_read_update_info(png_, info_);
        // Interlaced files spread a row over several passes, while `read` needs finished rows from
        // top to bottom.
        return png_get_interlace_type(png_, info_) == PNG_INTERLACE_NONE;
    }

    bool readRow(Pixel* row) {
        if (setjmp(png_jmpbuf(png_)) != 0) return false;
        png_read_row(png_, reinterpret_cast<png_bytep>(row), nullptr);
        return true;
    }

    [[nodiscard]] PixelSize size() const {
        return {static_cast<int>(png_get_image_width(png_, info_)),
                static_cast<int>(png_get_image_height(png_, info_))};
    }

private:
    // The order matters: members are initialized as declared, and `info_` is made from `png_`.
    std::FILE* file_;
    png_structp png_;
    png_infop info_;
};

void premultiply(const Pixel* from, Pixel* to, int count) {
    // Alpha is set to 255 first so that scaling brings it back to its own value: 128 becomes 255,
    // then 128 again. Scaled directly, it would drop to about 64.
    for (int x = 0; x < count; ++x) to[x] = scaled(from[x] | kOpaqueBlack, from[x] >> 24);
}

// Rounds up: with pages of 4096 bytes, 4097 becomes 8192, and 0 stays 0.
std::size_t wholePages(std::size_t bytes) {
    static const auto kPage = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return (bytes + kPage - 1) / kPage * kPage;
}

}  // namespace

// Reserves addresses for the worst case. Pages take up memory only once they are written, so
// generous room costs little. A length of zero is left out because `mmap` rejects it.
PackedStore::PackedStore(std::size_t room) : room_(wholePages(room)) {
    if (room_ == 0) return;
    void* addresses = mmap(nullptr, room_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (addresses == MAP_FAILED) throw std::bad_alloc();
    begin_ = static_cast<char*>(addresses);
}

PackedStore& PackedStore::operator=(PackedStore&& other) noexcept {
    if (this == &other) return *this;
    this->~PackedStore();
    // The other store is left without a range, so its destructor does not unmap what now belongs
    // here.
    begin_ = std::exchange(other.begin_, nullptr);
    room_ = std::exchange(other.room_, 0);
    used_ = std::exchange(other.used_, 0);
    return *this;
}

PackedStore::~PackedStore() {
    if (begin_ != nullptr) munmap(begin_, room_);
}

// Gives back the whole pages behind the packed data. The start does not move, so offsets noted
// earlier remain valid.
void PackedStore::shrinkToFit() {
    const std::size_t needed = wholePages(used_);
    if (needed >= room_) return;
    munmap(begin_ + needed, room_ - needed);
    room_ = needed;
    if (room_ == 0) begin_ = nullptr;
}

Result<PackedFrames> PackedFrames::read(const std::string& file, int columns, int rows) {
    PngReader reader(file);
    if (!reader.readHeader()) return failure("{} is no PNG file that can be read", file);
    PackedFrames packed;
    // Columns and rows must be at least 1. Pixels left over by the division are dropped: a sheet
    // 100 wide with 3 columns gives frames of 33, and the last pixel of each line is ignored.
    const PixelSize size = packed.frameSize_ = {reader.size().width / columns, reader.size().height / rows};
    if (size.width == 0 || size.height == 0) return failure("{} is smaller than its grid", file);
    // The room has to be known before the first `add`, which relies on it without checking.
    packed.store_ = PackedStore(packed.room(columns * rows));

    // Only a band of each frame in the row is ever unpacked: a whole row of a large sheet would take several MiB.
    std::vector<Pixel> line(reader.size().width);
    std::vector<Bitmap> bands(columns, Bitmap({size.width, std::min(kBandRows, size.height)}));
    // A line of the sheet crosses all frames of a grid row, so their bands fill side by side and
    // are packed together. Frames are numbered along the rows: with 4 columns, the second frame of
    // the second row is 5.
    for (int row = 0; row < rows; ++row) {
        const std::size_t firstFrame = packed.frames_.size();
        packed.frames_.resize(firstFrame + columns);
        for (int band = 0; band * kBandRows < size.height; ++band) {
            const int count = packed.rowsOf(band);
            for (int y = 0; y < count; ++y) {
                if (!reader.readRow(line.data())) return failure("{} is damaged", file);
                for (int column = 0; column < columns; ++column) {
                    premultiply(&line[static_cast<std::size_t>(column) * size.width], bands[column].row(y), size.width);
                }
            }
            for (int column = 0; column < columns; ++column) {
                packed.add(packed.frames_[firstFrame + column], bands[column].row(0), count);
            }
        }
    }
    packed.store_.shrinkToFit();
    return packed;
}

// Adds up the largest size LZ4 can produce for each band, so even pixels that do not compress fit.
std::size_t PackedFrames::room(int frames) const {
    std::size_t bytes = 0;
    for (int band = 0; band * kBandRows < frameSize_.height; ++band) {
        bytes += LZ4_compressBound(static_cast<int>(sizeof(Pixel)) * frameSize_.width * rowsOf(band));
    }
    return bytes * frames;
}

void PackedFrames::add(Bands& bands, const Pixel* rows, int count) {
    const int length = static_cast<int>(sizeof(Pixel)) * frameSize_.width * count;
    // With this much space for its output, the compression cannot run out of room. Only the bytes
    // really used are kept.
    const int used =
        LZ4_compress_default(reinterpret_cast<const char*>(rows), store_.next(), length, LZ4_compressBound(length));
    bands.push_back({store_.used(), used});
    store_.keep(used);
}

int PackedFrames::rowsOf(int band) const {
    // A frame 70 rows high has bands of 32, 32 and 6 rows.
    return std::min(kBandRows, frameSize_.height - band * kBandRows);
}

// `rows` must be the count the band was packed with, and `to` needs space for that many full rows.
void PackedFrames::unpackBand(const Band& band, int rows, Pixel* to) const {
    LZ4_decompress_safe(store_.at(band.offset, band.bytes).data(), reinterpret_cast<char*>(to), band.bytes,
                        static_cast<int>(sizeof(Pixel)) * frameSize_.width * rows);
}

Bitmap PackedFrames::unpack(int index) const {
    Bitmap frame(frameSize_);
    const Bands& bands = frames_.at(index);
    for (std::size_t band = 0; band < bands.size(); ++band) {
        const int first = static_cast<int>(band) * kBandRows;
        // Rows of a bitmap follow each other without gaps, so a band is unpacked straight into its
        // place.
        unpackBand(bands[band], rowsOf(static_cast<int>(band)), frame.row(first));
    }
    return frame;
}

Bitmap PackedFrames::unpackScaled(int index, PixelSize size, Size used) const {
    if (size == frameSize_) return unpack(index);
    const Bands& bands = frames_.at(index);
    const auto width = static_cast<std::size_t>(frameSize_.width);
    // The rows from `start` on that the filter still needs, and then those of the bands unpacked after them.
    std::vector<Pixel> held;
    // `start` is the frame row at the front of `held`, and `next` the first band not yet unpacked.
    // The rows held always end where band `next` begins.
    int start = 0;
    int next = 0;
    // Gives the filter `count` rows from `first` on. Rows before `first` may be dropped for good,
    // so later calls must not ask for rows above `start`.
    const auto window = [&](int first, int count) {
        // Never more than the span of the filter and one band, so the room is taken once.
        if (held.capacity() == 0) held.reserve(width * (count + kBandRows));
        const int end = start + static_cast<int>(held.size() / width);
        if (first + count > end) {
            // With rows 0 to 31 held, a request for 6 rows from 30 drops 30 rows, keeps 2 and
            // unpacks the next 32. If `first` lies past the end, everything held goes, and `start`
            // stops at the end because bands are unpacked whole.
            const auto passed = static_cast<std::size_t>(std::min(first, end) - start) * width;
            held.erase(held.begin(), held.begin() + static_cast<std::ptrdiff_t>(passed));
            start = std::min(first, end);
            while (start + static_cast<int>(held.size() / width) < first + count) {
                const int rows = rowsOf(next);
                held.resize(held.size() + width * rows);
                unpackBand(bands.at(next), rows, held.data() + held.size() - width * rows);
                ++next;
            }
        }
        // The pointer holds until the next call, which may move or drop the rows.
        return held.data() + static_cast<std::size_t>(first - start) * width;
    };
    return resample(frameSize_, window, size, used);
}

// Stops after the header, so damage in the pixels goes unnoticed here.
Result<PixelSize> readPngSize(const std::string& file) {
    PngReader reader(file);
    if (!reader.readHeader()) return failure("{} is no PNG file that can be read", file);
    return reader.size();
}

}  // namespace detail

Result<> Screenshot::writePng(const std::string& file) const {
    // A folder that could not be created is not reported by itself: the write below then fails and
    // says so.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(size.width),
                    .height = static_cast<png_uint_32>(size.height),
                    .format = PNG_FORMAT_BGRA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // The row stride of 0 means that rows follow each other without gaps.
    if (png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr) == 0) {
        return failure("cannot write {}: {}", file, static_cast<const char*>(image.message));
    }
    return {};
}

}  // namespace tarkon::platform
