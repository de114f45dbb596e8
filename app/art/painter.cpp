/*
 * Turns one listed picture into a finished canvas. It settles the size, sets up an easel seeded
 * from list and name, and hands it to the painter for the kind. The painter draws into the canvas
 * through the easel, and Finish closes the work before the canvas is returned.
 */
#include "app/art/painter.hpp"

#include "app/art/painters.hpp"

namespace dw::art {

Canvas PaintPicture(const ListedPicture& picture, const Looks& looks, const GlyphFont* glyphs, Size size) {
  // One bad dimension replaces both: 300 by 0 becomes the kind's default size.
  if (size.w <= 0 || size.h <= 0) size = DefaultSize(picture.kind);
  Canvas canvas(size.w, size.h);
  Easel e(canvas, NameHash(picture.list + "/" + picture.name), glyphs);
  const std::string& name = picture.name;
  // Kinds painted on a transparent ground must clear this, because Finish is told which sort it
  // gets.
  bool opaque = true;
  switch (picture.kind) {
    case PictureKind::Portrait:
      PaintPortrait(e, looks.Portrait(name));
      opaque = false;
      break;
    case PictureKind::Background: PaintScene(e, looks.Scene(name)); break;
    case PictureKind::Inset:
      PaintInset(e, looks, name);
      opaque = false;
      break;
    case PictureKind::Event: PaintEvent(e, looks, name, picture.context); break;
    case PictureKind::Enemy:
      PaintEnemy(e, looks, name, picture.context);
      opaque = false;
      break;
    case PictureKind::Card: PaintCard(e, looks, name, picture.context); break;
    case PictureKind::Icon:
      PaintIcon(e, looks, name, picture.context);
      opaque = false;
      break;
    case PictureKind::Character: PaintCharacter(e, looks, picture.context); break;
    case PictureKind::EndScene: PaintEndScene(e, looks, name); break;
    case PictureKind::MapPoint:
      PaintMapPoint(e, picture.context);
      opaque = false;
      break;
    case PictureKind::BoardPiece:
      PaintBoardPiece(e, picture.context);
      opaque = false;
      break;
    case PictureKind::Empty:
      PaintEmpty(e);
      opaque = false;
      break;
  }
  Finish(e, opaque);
  return canvas;
}

}  // namespace dw::art
