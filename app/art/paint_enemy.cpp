// Figures of battle: a body plan by the name's keywords, stood, coloured and dressed by the name's
// own traits, lit at its edge by the colour of its domain, with eyes or a core that glow;
// transparent around it.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "app/art/enemy_traits.hpp"
#include "app/art/painters.hpp"

namespace dw::art {

namespace {

// The body and where its lights (eyes, a core) are.
struct Silhouette {
  // In canvas coordinates before posing; PaintEnemy sends body and eyes through the same traits,
  // so a maker must place both in this one unposed frame.
  Shape body;
  // May be empty, as for Crane; PaintEnemy then takes the head's place from the body's bounds and
  // paints no lights.
  std::vector<Point> eyes;
  // Multiplied by e.unit and the traits' scale to give a light's radius. Makers that leave it out,
  // such as Wraith, keep this default.
  float eyeSize = 0.02f;  // of the shorter side
};

using Maker = std::function<Silhouette(Easel&)>;

Silhouette Wraith(Easel& e) {
  std::vector<Point> outline = {e.At(0.5f, 0.12f), e.At(0.68f, 0.22f), e.At(0.72f, 0.45f), e.At(0.8f, 0.75f)};
  // The ragged hem, walked from right to left so that the outline carries on round the body: x
  // goes from 0.78 to about 0.22, odd points stay at 0.8 and even ones hang to between 0.92 and
  // 0.96. A draw is taken for the even points alone, four in all.
  for (int i = 0; i <= 6; ++i) outline.push_back(e.At(0.78f - 0.093f * static_cast<float>(i), i % 2 ? 0.8f : 0.92f + e.Draw(0, 0.04f)));
  outline.push_back(e.At(0.2f, 0.75f));
  outline.push_back(e.At(0.28f, 0.45f));
  outline.push_back(e.At(0.32f, 0.22f));
  return {Blob(outline), {e.At(0.44f, 0.3f), e.At(0.56f, 0.3f)}};
}

// Nurse, Witch and Angel add to this body and keep its eyes, so moving the head here means moving
// their cap, hat and halo too.
Silhouette Human(Easel& e) {
  return {Union({Ellipse(e.At(0.5f, 0.25f), e.w * 0.1f, e.h * 0.12f),
                 Blob({e.At(0.42f, 0.36f), e.At(0.58f, 0.36f), e.At(0.72f, 0.45f), e.At(0.76f, 0.95f), e.At(0.24f, 0.95f), e.At(0.28f, 0.45f)})}),
          {e.At(0.46f, 0.25f), e.At(0.54f, 0.25f)}, 0.012f};
}

// A nurse: a cap on the head, pushing a wheelchair beside her.
Silhouette Nurse(Easel& e) {
  Silhouette s = Human(e);
  // The head's top is at 0.25 - 0.12 = 0.13 of the height, so a cap from 0.1 to 0.16 overlaps it
  // and joins without a gap.
  s.body = Union({s.body, RoundRect({e.w * 0.41f, e.h * 0.1f, e.w * 0.59f, e.h * 0.16f}, e.unit * 0.02f),
                  Stroke({e.At(0.7f, 0.5f), e.At(0.84f, 0.56f), e.At(0.84f, 0.78f)}, e.unit * 0.03f), Ring(e.At(0.86f, 0.84f), e.unit * 0.09f, e.unit * 0.025f),
                  RoundRect({e.w * 0.78f, e.h * 0.7f, e.w * 0.97f, e.h * 0.76f}, e.unit * 0.01f)});
  return s;
}

// A patient: stooped in a long gown, the drip on its stand at its side.
Silhouette Patient(Easel& e) {
  // Built from scratch rather than from Human, because the stoop puts the head left of the middle
  // and the eyes have to follow it.
  return {Union({Ellipse(e.At(0.44f, 0.3f), e.w * 0.09f, e.h * 0.1f),
                 Blob({e.At(0.4f, 0.38f), e.At(0.56f, 0.4f), e.At(0.66f, 0.55f), e.At(0.7f, 0.95f), e.At(0.28f, 0.95f), e.At(0.3f, 0.5f)}),
                 Stroke({e.At(0.18f, 0.95f), e.At(0.18f, 0.12f)}, e.unit * 0.025f), RoundRect({e.w * 0.12f, e.h * 0.14f, e.w * 0.24f, e.h * 0.28f}, e.unit * 0.03f),
                 Stroke({e.At(0.18f, 0.28f), e.At(0.3f, 0.5f)}, e.unit * 0.01f)}),
          {e.At(0.41f, 0.3f), e.At(0.48f, 0.31f)}, 0.011f};
}

Silhouette Witch(Easel& e) {
  Silhouette s = Human(e);
  // The brim lies at 0.19, over the head's top at 0.13 but above the eyes at 0.25, so Human's eyes
  // still show beneath it.
  s.body = Union({s.body, Polygon({e.At(0.26f, 0.19f), e.At(0.74f, 0.19f), e.At(0.56f, 0.14f), e.At(0.62f, 0.02f), e.At(0.46f, 0.13f)}),
                  Blob({e.At(0.3f, 0.5f), e.At(0.7f, 0.5f), e.At(0.88f, 0.97f), e.At(0.12f, 0.97f)})});
  return s;
}

Silhouette Girl(Easel& e) {
  return {Union({Circle(e.At(0.5f, 0.3f), e.unit * 0.12f), Blob({e.At(0.36f, 0.22f), e.At(0.64f, 0.22f), e.At(0.66f, 0.5f), e.At(0.34f, 0.5f)}),
                 Blob({e.At(0.44f, 0.42f), e.At(0.56f, 0.42f), e.At(0.7f, 0.92f), e.At(0.3f, 0.92f)})}),
          {e.At(0.46f, 0.31f), e.At(0.54f, 0.31f)}, 0.012f};
}

Silhouette Core(Easel& e) {
  // Disc, plates, ring and the single light all share this centre.
  const Point c = e.At(0.5f, 0.5f);
  // Each core its own count of plates at its own turn and reach, inside a ring of its own width.
  std::vector<Shape> parts = {Circle(c, e.unit * e.Draw(0.17f, 0.23f))};
  // The cast cuts off the fraction, so the draw gives 0 to 6 and the core has 4 to 10 plates;
  // stopping short of 7 keeps an eleventh from ever appearing.
  const int plates = 4 + static_cast<int>(e.Draw(0, 6.99f));
  // Declarators run from left to right, so these draws keep their order and one seed gives the
  // same core again. Reordering them changes the cores already drawn.
  const float turn = e.Draw(0, 1.6f), reach = e.unit * e.Draw(0.24f, 0.3f), side = e.unit * e.Draw(0.02f, 0.05f);
  for (int i = 0; i < plates; ++i) {
    // A full turn shared evenly: with 4 plates they stand 1.5708 apart, a quarter turn. There are
    // at least 4, so the division is never by zero.
    const float a = turn + static_cast<float>(i) * 6.2832f / static_cast<float>(plates);
    const Point p{c.x + std::cos(a) * reach, c.y + std::sin(a) * reach};
    parts.push_back(RoundRect({p.x - side, p.y - side, p.x + side, p.y + side}, 2));
  }
  // Drawn one by one: the order of a call's arguments differs between compilers.
  const float band = e.unit * e.Draw(0.015f, 0.04f), ring = e.unit * e.Draw(0.33f, 0.4f);
  // The ring reaches at most 0.4 + 0.04 = 0.44 of the shorter side from the centre, which keeps it
  // inside the canvas before posing.
  parts.push_back(Ring(c, ring, band));
  return {Union(std::move(parts)), {c}, 0.08f};
}

Silhouette Wolf(Easel& e) {
  return {Blob({e.At(0.12f, 0.55f), e.At(0.3f, 0.42f), e.At(0.42f, 0.25f), e.At(0.46f, 0.08f), e.At(0.55f, 0.22f), e.At(0.64f, 0.1f), e.At(0.68f, 0.3f),
                e.At(0.9f, 0.45f), e.At(0.92f, 0.6f), e.At(0.72f, 0.66f), e.At(0.68f, 0.92f), e.At(0.3f, 0.92f), e.At(0.2f, 0.7f)}),
          {e.At(0.56f, 0.36f), e.At(0.68f, 0.38f)}, 0.015f};
}

Silhouette Fox(Easel& e) {
  // Head and ears are one blob; the tail starts at 0.65, inside the chin that ends at 0.7, so the
  // two join, and it thins towards its tip.
  return {Union(Blob({e.At(0.3f, 0.45f), e.At(0.26f, 0.12f), e.At(0.42f, 0.3f), e.At(0.58f, 0.3f), e.At(0.74f, 0.12f), e.At(0.7f, 0.45f), e.At(0.5f, 0.7f)}),
                Stroke(Bezier(e.At(0.5f, 0.65f), e.At(0.2f, 0.8f), e.At(0.9f, 0.95f), e.At(0.8f, 0.6f), 20), e.unit * 0.12f, e.unit * 0.04f)),
          {e.At(0.42f, 0.44f), e.At(0.58f, 0.44f)}, 0.015f};
}

Silhouette Wing(Easel& e) {
  std::vector<Shape> feathers;
  for (int i = 0; i < 6; ++i) {
    // Runs from 0 to 1 over the six feathers, fanning their tips from (0.85, 0.4) down to (0.65,
    // 0.85) while their roots stay close together.
    const float t = static_cast<float>(i) / 5;
    feathers.push_back(Stroke(Bezier(e.At(0.3f, 0.3f + 0.08f * t), e.At(0.5f, 0.2f + 0.1f * t), e.At(0.75f, 0.3f + 0.15f * t), e.At(0.85f - 0.2f * t, 0.4f + 0.45f * t), 16),
                              e.unit * 0.09f, e.unit * 0.02f));
  }
  return {Union(std::move(feathers)), {e.At(0.32f, 0.32f)}, 0.04f};
}

Silhouette EyeShape(Easel& e) {
  // The one light is the iris: much larger than other bodies' eyes, yet within the ellipse's half
  // height of 0.22.
  return {Ellipse(e.At(0.5f, 0.5f), e.w * 0.4f, e.h * 0.22f), {e.At(0.5f, 0.5f)}, 0.13f};
}

Silhouette Statue(Easel& e) {
  // Neighbouring blocks overlap or touch, as the torso ending at 0.62 and the legs starting at 0.6
  // do, so the union shows no seam.
  return {Union({RoundRect({e.w * 0.4f, e.h * 0.1f, e.w * 0.6f, e.h * 0.3f}, 4), RoundRect({e.w * 0.25f, e.h * 0.3f, e.w * 0.75f, e.h * 0.62f}, 6),
                 RoundRect({e.w * 0.3f, e.h * 0.6f, e.w * 0.7f, e.h * 0.95f}, 3), RoundRect({e.w * 0.16f, e.h * 0.32f, e.w * 0.26f, e.h * 0.7f}, 4),
                 RoundRect({e.w * 0.74f, e.h * 0.32f, e.w * 0.84f, e.h * 0.7f}, 4), RoundRect({e.w * 0.84f, e.h * 0.05f, e.w * 0.87f, e.h * 0.95f}, 1)}),
          {e.At(0.46f, 0.2f), e.At(0.54f, 0.2f)}, 0.012f};
}

Silhouette Serpent(Easel& e) {
  // Goes from the tail on the ground to the neck, thin to thick; the head's ellipse is set over
  // the curve's end to hide it.
  const auto body = Bezier(e.At(0.2f, 0.92f), e.At(0.95f, 0.75f), e.At(0.0f, 0.45f), e.At(0.62f, 0.22f), 40);
  return {Union(Stroke(body, e.unit * 0.05f, e.unit * 0.14f), Ellipse(e.At(0.66f, 0.2f), e.w * 0.11f, e.h * 0.08f)), {e.At(0.64f, 0.18f), e.At(0.71f, 0.18f)}, 0.014f};
}

Silhouette Sun(Easel& e) {
  const Point c = e.At(0.5f, 0.5f);
  std::vector<Shape> parts = {Circle(c, e.unit * 0.24f)};
  for (int i = 0; i < 12; ++i) {
    // 0.5236 is a twelfth of a turn, so the twelve rays close the circle evenly.
    const float a = static_cast<float>(i) * 0.5236f;
    parts.push_back(Stroke({{c.x + std::cos(a) * e.unit * 0.28f, c.y + std::sin(a) * e.unit * 0.28f}, {c.x + std::cos(a) * e.unit * 0.44f, c.y + std::sin(a) * e.unit * 0.44f}}, e.unit * 0.06f, 1));
  }
  return {Union(std::move(parts)), {c}, 0.16f};
}

Silhouette Tree(Easel& e) {
  std::vector<Shape> parts = {Stroke({e.At(0.5f, 0.95f), e.At(0.48f, 0.5f), e.At(0.52f, 0.3f)}, e.unit * 0.12f, e.unit * 0.05f)};
  for (int i = 0; i < 6; ++i) {
    // The integer division pairs the branches: 0 and 1 share y = 0.35, 2 and 3 have 0.43, 4 and 5
    // have 0.51, with even ones to the left and odd ones to the right.
    const float side = i % 2 ? 1.0f : -1.0f, y = 0.35f + 0.08f * static_cast<float>(i / 2);
    parts.push_back(Stroke(Bezier(e.At(0.5f, y + 0.1f), e.At(0.5f + side * 0.15f, y), e.At(0.5f + side * 0.3f, y - 0.1f), e.At(0.5f + side * 0.4f, y - 0.25f), 12), e.unit * 0.04f, e.unit * 0.008f));
  }
  return {Union(std::move(parts)), {e.At(0.48f, 0.6f)}, 0.03f};
}

Silhouette Egg(Easel& e) {
  return {Blob({e.At(0.5f, 0.1f), e.At(0.72f, 0.35f), e.At(0.74f, 0.7f), e.At(0.5f, 0.92f), e.At(0.26f, 0.7f), e.At(0.28f, 0.35f)}), {e.At(0.5f, 0.55f)}, 0.07f};
}

Silhouette Angel(Easel& e) {
  Silhouette s = Human(e);
  // Taken for its body alone; the light at the wing's root is dropped and the angel keeps Human's
  // eyes.
  Silhouette left = Wing(e);
  // The shift moves the wing's root from 0.3 to 0.42, behind the shoulder on the picture's right;
  // the blob stands in for the wing on the other side.
  s.body = Union({s.body, Shifted(left.body, e.w * 0.12f, 0), Blob({e.At(0.12f, 0.3f), e.At(0.35f, 0.36f), e.At(0.3f, 0.7f), e.At(0.05f, 0.75f)}),
                  Ring(e.At(0.5f, 0.08f), e.unit * 0.08f, e.unit * 0.02f)});
  return s;
}

Silhouette Amorphous(Easel& e) {
  std::vector<Point> outline;
  for (int i = 0; i < 12; ++i) {
    // Twelve points a twelfth of a turn apart, each at its own drawn distance, make the lumpy
    // outline; the 0.9 below flattens it a little.
    const float a = static_cast<float>(i) * 0.5236f, r = e.unit * e.Draw(0.25f, 0.42f);
    outline.push_back({e.w * 0.5f + std::cos(a) * r, e.h * 0.55f + std::sin(a) * r * 0.9f});
  }
  std::vector<Shape> parts = {Blob(outline)};
  for (int i = 0; i < 4; ++i) {
    // Drawn once and used for the whole drip, so its bends stray from one line instead of jumping
    // across the body.
    const float x = e.Draw(0.3f, 0.7f);
    parts.push_back(Stroke(Bezier(e.At(x, 0.7f), e.At(x + e.Draw(-0.15f, 0.15f), 0.8f), e.At(x + e.Draw(-0.2f, 0.2f), 0.86f), e.At(x + e.Draw(-0.2f, 0.2f), 0.92f), 12), e.unit * 0.06f, 2));
  }
  return {Union(std::move(parts)), {e.At(0.42f, 0.45f), e.At(0.58f, 0.48f), e.At(0.5f, 0.6f)}, 0.02f};
}

Silhouette Spider(Easel& e) {
  std::vector<Shape> parts = {Ellipse(e.At(0.5f, 0.55f), e.w * 0.16f, e.h * 0.13f), Circle(e.At(0.5f, 0.38f), e.unit * 0.09f)};
  for (float side : {-1.0f, 1.0f})
    for (int i = 0; i < 4; ++i) {
      // The hips step down the body, and from each the knee rises 0.2 and the foot drops 0.35: the
      // first leg goes 0.45, 0.25, 0.8 and the last 0.63, 0.43, 0.98. The side's sign mirrors
      // them.
      const float y = 0.45f + 0.06f * static_cast<float>(i);
      parts.push_back(Stroke({e.At(0.5f, y), e.At(0.5f + side * 0.3f, y - 0.2f), e.At(0.5f + side * (0.38f + 0.02f * static_cast<float>(i)), y + 0.35f)}, e.unit * 0.025f, e.unit * 0.01f));
    }
  return {Union(std::move(parts)), {e.At(0.46f, 0.37f), e.At(0.54f, 0.37f), e.At(0.5f, 0.33f)}, 0.013f};
}

Silhouette Worm(Easel& e) {
  const auto body = Bezier(e.At(0.1f, 0.9f), e.At(0.3f, 0.2f), e.At(0.7f, 0.9f), e.At(0.75f, 0.25f), 40);
  return {Union(Stroke(body, e.unit * 0.16f, e.unit * 0.1f), Circle(e.At(0.75f, 0.25f), e.unit * 0.1f)), {e.At(0.75f, 0.22f)}, 0.04f};
}

Silhouette Weapon(Easel& e) {
  // The light sits at 0.86, just past the long block's end at 0.85, so it glows at the muzzle.
  return {Union({RoundRect({e.w * 0.12f, e.h * 0.42f, e.w * 0.85f, e.h * 0.55f}, 6), RoundRect({e.w * 0.2f, e.h * 0.52f, e.w * 0.35f, e.h * 0.8f}, 6),
                 RoundRect({e.w * 0.45f, e.h * 0.36f, e.w * 0.6f, e.h * 0.44f}, 3)}),
          {e.At(0.86f, 0.48f)}, 0.04f};
}

Silhouette Pillar(Easel& e) {
  return {Union({RoundRect({e.w * 0.36f, e.h * 0.12f, e.w * 0.64f, e.h * 0.92f}, 4), RoundRect({e.w * 0.3f, e.h * 0.06f, e.w * 0.7f, e.h * 0.14f}, 3),
                 RoundRect({e.w * 0.3f, e.h * 0.88f, e.w * 0.7f, e.h * 0.96f}, 3)}),
          {e.At(0.5f, 0.35f), e.At(0.5f, 0.55f), e.At(0.5f, 0.75f)}, 0.03f};
}

Silhouette Swarm(Easel& e) {
  std::vector<Shape> parts;
  // The specks are separate, so the middle may be bare; the light there is painted on its own and
  // does not need a body under it.
  for (int i = 0; i < 22; ++i) parts.push_back(Ellipse(e.At(e.Draw(0.2f, 0.8f), e.Draw(0.2f, 0.8f)), e.unit * 0.035f, e.unit * 0.025f));
  return {Union(std::move(parts)), {e.At(0.5f, 0.5f)}, 0.01f};
}

Silhouette Crane(Easel& e) {
  // No eyes are given, so the size after the empty list goes unused.
  return {Union({Polygon({e.At(0.1f, 0.3f), e.At(0.5f, 0.6f), e.At(0.45f, 0.75f)}), Polygon({e.At(0.9f, 0.25f), e.At(0.52f, 0.6f), e.At(0.58f, 0.72f)}),
                 Polygon({e.At(0.2f, 0.7f), e.At(0.85f, 0.66f), e.At(0.55f, 0.85f)})}),
          {}, 0.02f};
}

Silhouette Flower(Easel& e) {
  std::vector<Shape> parts = {Stroke({e.At(0.5f, 0.95f), e.At(0.48f, 0.6f), e.At(0.5f, 0.45f)}, e.unit * 0.04f)};
  for (int i = 0; i < 5; ++i) {
    // A fifth of a turn per petal, less a quarter turn so that the first points straight up, since
    // y grows downward. The same angle turns the ellipse, keeping its long side pointing outward.
    const float a = static_cast<float>(i) * 1.2566f - 1.57f;
    parts.push_back(RotatedEllipse({e.w * 0.5f + std::cos(a) * e.unit * 0.14f, e.h * 0.35f + std::sin(a) * e.unit * 0.14f}, e.unit * 0.13f, e.unit * 0.07f, a));
  }
  return {Union(std::move(parts)), {e.At(0.5f, 0.35f)}, 0.04f};
}

// Built on the first call and kept, so iterators from separate calls belong to one map and can be
// compared. A new body has to be entered here under the word that looks.Silhouette gives, or it
// comes out as a Wraith.
const std::map<std::string, Maker>& Makers() {
  static const std::map<std::string, Maker> makers = {
      {"wraith", Wraith}, {"human", Human}, {"nurse", Nurse}, {"patient", Patient},   {"witch", Witch},   {"girl", Girl},       {"core", Core},     {"wolf", Wolf},
      {"fox", Fox},       {"wing", Wing},     {"eye", EyeShape},  {"statue", Statue},   {"serpent", Serpent}, {"sun", Sun},
      {"tree", Tree},     {"egg", Egg},       {"angel", Angel},   {"amorphous", Amorphous}, {"spider", Spider}, {"worm", Worm},
      {"weapon", Weapon}, {"pillar", Pillar}, {"swarm", Swarm},   {"crane", Crane},     {"flower", Flower}};
  return makers;
}

}  // namespace

// Works out the whole figure before painting: the maker's plain body is posed, the head is found
// from the posed eyes, and the features are fitted to that head. Painting then goes from the body
// outward, with the eyes last so that nothing covers them.
void PaintEnemy(Easel& e, const Looks& looks, const std::string& name, const std::string& tower) {
  const Rgb domain = looks.Domain(tower, name);
  const EnemyTraits traits = TraitsOf(e.seed, domain);
  const auto it = Makers().find(looks.Silhouette(name));
  const Silhouette plain = (it == Makers().end() ? Wraith : it->second)(e);
  const Shape body = Posed(plain.body, traits, e.w, e.h);
  std::vector<Point> eyes;
  for (Point eye : plain.eyes) eyes.push_back(PosedPoint(eye, traits, e.w, e.h));
  // The head is where the eyes are (the body's middle top when it has none); its top is the
  // body's first inked point straight above it, low enough that a bun or horns stay on the canvas.
  Point eyesAt = eyes.empty() ? Point{(body.bounds.x0 + body.bounds.x1) / 2, body.bounds.y0 + e.unit * 0.1f} : Point{};
  // Adds up each eye's share of the mean: eyes at x = 100 and 140 give 50 + 70 = 120. Without eyes
  // the loop does not run and the fallback point stands.
  for (Point eye : eyes) eyesAt = {eyesAt.x + eye.x / static_cast<float>(eyes.size()), eyesAt.y + eye.y / static_cast<float>(eyes.size())};
  // Stays at the eyes' own height if the search below meets no body above them, as can happen
  // between a swarm's specks.
  Point top = eyesAt;
  // Steps down from the canvas's top by a hundredth of the shorter side; a negative distance means
  // inside the body, so the first hit is its upper edge to within one step.
  for (float y = 0; y < eyesAt.y; y += e.unit * 0.01f)
    if (body.distance(eyesAt.x, y) < 0) {
      // The larger y is the lower one: on a canvas whose shorter side is 200, a hit at 20 is moved
      // down to 32.
      top.y = std::max(y, e.unit * 0.16f);
      break;
    }
  const Shape features = Features(traits, e, top, eyesAt);
  // The body in its own colour, lit from the upper left and darkening to the ground, then its
  // features, then a halo of the tower's colour close behind it all.
  Fill(e.canvas, body, Paint::Linear(e.At(0.3f, 0.1f), Lighter(traits.body, 0.15f), e.At(0.7f, 0.95f), Darker(traits.body, 0.75f)).Mottled(0.18f, e.unit / 10, e.NextSeed()), 1.2f);
  Fill(e.canvas, features, Paint::Linear(e.At(0.3f, 0.1f), traits.accent, e.At(0.7f, 0.9f), Darker(traits.accent, 0.5f)), 1);
  // Given the canvas and no shape, so it comes after both fills to take in the features as well,
  // and before the halo and the eyes.
  RimLight(e.canvas, Lighter(domain, 0.25f), -0.7f, -0.7f, e.unit * 0.03f, 0.6f);
  // Blend::Under lays the halo behind what is already painted, which is why it can follow the
  // fills without tinting them.
  Glow(e.canvas, Union(body, features), Mix(domain, palette::kViolet, 0.3f), e.unit * 0.04f, 0.3f, Blend::Under);
  for (Point eye : eyes) {
    // Scaled with the pose so that the lights keep their proportion to the body: 200 x 0.012 at
    // scale 1 gives a radius of 2.4 and a glow of 7.2.
    const float r = e.unit * plain.eyeSize * traits.scale;
    Glow(e.canvas, Circle(eye, r), traits.accent, r * 3, 0.6f);
    Fill(e.canvas, Circle(eye, r), Paint::Radial(eye, r, {1, 1, 1}, Lighter(traits.accent, 0.3f)), 1);
  }
}

void PaintEmpty(Easel& e) {
  // An empty place beside the player: a dashed ring on the ground, lit from above.
  const Point c = e.At(0.5f, 0.6f);
  // Made once for the whole ring, so the gradient runs from its far side to its near one instead
  // of starting again in every dash.
  const Paint light = Paint::Linear(e.At(0.5f, 0.3f), palette::kMoon, e.At(0.5f, 0.9f), palette::kViolet, 0.7f, 0.5f);
  // Steps by two sixteenths of a turn, which makes 8 dashes: they start 0.7854 apart and are 0.3
  // long, leaving gaps of about 0.485.
  for (int i = 0; i < 16; i += 2) {
    const float a0 = static_cast<float>(i) * 0.3927f, a1 = a0 + 0.3f;
    // Each dash is a straight chord, short enough to pass for a curve; the smaller factor on the
    // height flattens the ring so that it seems to lie on the ground.
    Fill(e.canvas, Stroke({{c.x + std::cos(a0) * e.w * 0.3f, c.y + std::sin(a0) * e.h * 0.25f}, {c.x + std::cos(a1) * e.w * 0.3f, c.y + std::sin(a1) * e.h * 0.25f}}, e.unit * 0.06f),
         light, 1.2f);
  }
}

}  // namespace dw::art
