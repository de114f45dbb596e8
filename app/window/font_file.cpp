#include "app/window/font_file.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace dw {

namespace {

constexpr Sint64 kBlockSize = 4096;
constexpr size_t kBlocks = 32;

// The file's last used blocks; reads of a block or more go to the file directly.
struct CachedFile {
  struct Block {
    Sint64 start = -1;  // where in the file; -1: unused
    size_t length = 0;
    unsigned used = 0;  // when it was last read, on `clock`
    std::array<char, kBlockSize> bytes;
  };

  // The block at `start`, read from the file if it is not cached; nullptr if it cannot be read.
  const Block* At(Sint64 start) {
    Block* block = &blocks[0];
    for (Block& candidate : blocks) {
      if (candidate.start == start) {
        candidate.used = ++clock;
        return &candidate;
      }
      if (candidate.used < block->used) block = &candidate;  // the least recently used goes
    }
    block->start = -1;
    if (SDL_RWseek(file, start, RW_SEEK_SET) < 0) return nullptr;
    block->length = SDL_RWread(file, block->bytes.data(), 1, block->bytes.size());
    if (block->length == 0) return nullptr;
    block->start = start;
    block->used = ++clock;
    return block;
  }

  size_t Read(char* out, size_t wanted) {
    if (static_cast<Sint64>(wanted) >= kBlockSize) {  // a whole table: no use caching it
      if (SDL_RWseek(file, position, RW_SEEK_SET) < 0) return 0;
      const size_t read = SDL_RWread(file, out, 1, wanted);
      position += static_cast<Sint64>(read);
      return read;
    }
    size_t done = 0;
    while (done < wanted && position < size) {
      const Block* block = At(position / kBlockSize * kBlockSize);
      if (!block) break;
      const auto offset = static_cast<size_t>(position - block->start);
      if (offset >= block->length) break;
      const size_t part = std::min(wanted - done, block->length - offset);
      std::memcpy(out + done, block->bytes.data() + offset, part);
      done += part;
      position += static_cast<Sint64>(part);
    }
    return done;
  }

  SDL_RWops* file = nullptr;
  Sint64 size = 0, position = 0;
  std::array<Block, kBlocks> blocks;
  unsigned clock = 0;
};

CachedFile& Of(SDL_RWops* stream) { return *static_cast<CachedFile*>(stream->hidden.unknown.data1); }

Sint64 SDLCALL Size(SDL_RWops* stream) { return Of(stream).size; }

Sint64 SDLCALL Seek(SDL_RWops* stream, Sint64 offset, int whence) {
  CachedFile& cached = Of(stream);
  const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? cached.position : cached.size;
  if (base + offset < 0) return SDL_SetError("cannot seek before the start of the font file");
  return cached.position = base + offset;
}

size_t SDLCALL Read(SDL_RWops* stream, void* out, size_t size, size_t count) {
  if (size == 0) return 0;
  return Of(stream).Read(static_cast<char*>(out), size * count) / size;
}

size_t SDLCALL Write(SDL_RWops*, const void*, size_t, size_t) {
  SDL_SetError("the font file is read only");
  return 0;
}

int SDLCALL Close(SDL_RWops* stream) {
  std::unique_ptr<CachedFile> cached(&Of(stream));
  SDL_FreeRW(stream);
  return SDL_RWclose(cached->file);
}

// A read-only stream of the file, or nullptr when it cannot be opened.
SDL_RWops* OpenFontFile(const std::string& path) {
  auto cached = std::make_unique<CachedFile>();
  cached->file = SDL_RWFromFile(path.c_str(), "rb");
  if (!cached->file) return nullptr;
  cached->size = SDL_RWsize(cached->file);
  SDL_RWops* stream = SDL_AllocRW();
  if (!stream) {
    SDL_RWclose(cached->file);
    return nullptr;
  }
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->size = Size;
  stream->seek = Seek;
  stream->read = Read;
  stream->write = Write;
  stream->close = Close;
  stream->hidden.unknown.data1 = cached.release();
  return stream;
}

}  // namespace

FontHandle OpenFont(const FontFace& face, std::string& error) {
  SDL_RWops* file = OpenFontFile(face.file);
  FontHandle font(file ? TTF_OpenFontIndexRW(file, 1, 32, face.index) : nullptr);
  if (!font) {
    error = "cannot open the font " + face.file + ": " + TTF_GetError() +
            "; on Debian reinstall it with \"sudo apt install --reinstall fonts-noto-cjk\"";
    return font;
  }
  // Light hinting, the desktop's default (fontconfig's hintslight): it keeps the letters' shapes
  // and renders a tenth faster than FreeType's full hinting.
  TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
  return font;
}

}  // namespace dw
