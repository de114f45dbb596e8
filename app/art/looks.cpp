/*
 * Reads the looks table from JSON and answers lookups from it, falling back on the name itself
 * where the table has nothing. LoadLooks fetches the text and hands it to ParseLooks, which builds
 * a fresh table through small readers; these throw a Fault, which ParseLooks catches and turns
 * into an error text. The lookups try an exact entry or the first fitting keyword rule, and
 * otherwise use a fixed default or derive colours and a motif from NameHash. An empty table
 * therefore still works, and a name without an entry keeps the same look from run to run.
 */
#include "app/art/looks.hpp"

#include <nlohmann/json.hpp>

#include <ostream>

#include "engine/data_files.hpp"
#include "engine/utf8.hpp"

namespace dw::art {

namespace {

using nlohmann::json;

// A fault in the table, with where it is.
struct Fault {
  // Holds the whole message, the place first and then what was expected there.
  std::string where;
};

// A colour has no fallback: a missing key, a value that is not a text and a text ParseHex refuses
// each end the whole parse.
Rgb Colour(const json& object, const std::string& key, const std::string& where) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_string()) throw Fault{where + "." + key + ": expected a colour \"#rrggbb\""};
  const auto colour = ParseHex(it->get<std::string>());
  if (!colour) throw Fault{where + "." + key + ": \"" + it->get<std::string>() + "\" is not a colour \"#rrggbb\""};
  return *colour;
}

// Only a missing key takes the fallback. A present value of another type, null included, is a
// fault, so a mistyped entry does not pass for an omitted one.
std::string Text(const json& object, const std::string& key, const std::string& where, const std::string& fallback) {
  const auto it = object.find(key);
  if (it == object.end()) return fallback;
  if (!it->is_string()) throw Fault{where + "." + key + ": expected a text"};
  return it->get<std::string>();
}

// A missing key yields a shared null value, static because a reference to it is returned. Its
// size() is 0, so the loops over lists need no test of their own.
const json& Member(const json& root, const std::string& key, bool array) {
  static const json none;
  const auto it = root.find(key);
  if (it == root.end()) return none;
  if (array ? !it->is_array() : !it->is_object()) throw Fault{key + ": expected " + (array ? "a list" : "an object")};
  return *it;
}

// The key and the entry's name form the place given to `read`, so a bad hair colour of "x" is
// reported at "portraits.x.hair".
template <class Look, class Read>
void ReadMap(const json& root, const std::string& key, std::map<std::string, Look>& into, Read read) {
  const json& table = Member(root, key, false);
  if (table.is_null()) return;
  for (const auto& [name, entry] : table.items()) {
    into[name] = read(entry, key + "." + name);
  }
}

std::vector<Rule> ReadRules(const json& root, const std::string& key, const char* field) {
  std::vector<Rule> rules;
  const json& list = Member(root, key, true);
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string where = key + "[" + std::to_string(i) + "]";
    if (!list[i].is_object()) throw Fault{where + ": expected an object"};
    rules.push_back({Text(list[i], "keyword", where, ""), Text(list[i], field, where, "")});
    // A missing keyword reads as "" and is stopped here too. An empty one must be refused because
    // find("") succeeds in every name, and the rule would hide those after it.
    if (rules.back().keyword.empty()) throw Fault{where + ".keyword: expected a text that is not empty"};
  }
  return rules;
}

const json& AnObject(const json& entry, const std::string& where) {
  if (!entry.is_object()) throw Fault{where + ": expected an object"};
  return entry;
}

// The order of the rules counts: with the keywords "sea" and then "seal", the name "seal king"
// gets the value of "sea". The pointer leads into `rules` and holds only while they stay
// unchanged.
const std::string* FirstRule(const std::vector<Rule>& rules, const std::string& name) {
  for (const Rule& rule : rules)
    if (name.find(rule.keyword) != std::string::npos) return &rule.value;
  return nullptr;
}

// The caller fixes saturation and value, so hashed colours of one use differ only in hue, in 360
// steps. The hash 2166136261 leaves 61 and gives the hue 61/360.
Rgb HashColour(std::uint32_t hash, float saturation, float value) {
  return FromHsv(static_cast<float>(hash % 360) / 360, saturation, value);
}

}  // namespace

std::uint32_t NameHash(const std::string& name) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  // Taken as unsigned, because a signed char would extend UTF-8 bytes above 127 with ones and
  // change the hash. The product wraps at 32 bits, as the algorithm expects. A change here alters
  // the looks derived from names.
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  return hash;
}

// Tries the code, then the person `characters` gives for it, then the hash. If that person has no
// portrait, the hash is still that of the code passed in.
PortraitLook Looks::Portrait(const std::string& code) const {
  if (auto it = portraits.find(code); it != portraits.end()) return it->second;
  // The battle shows its pair by their pools' names: each is its person.
  if (auto person = characters.find(code); person != characters.end())
    if (auto it = portraits.find(person->second); it != portraits.end()) return it->second;
  const std::uint32_t h = NameHash(code);
  static const char* kStyles[] = {"short", "bob", "long", "bun", "wild"};
  PortraitLook look;
  // Different shifts of the one hash give each part its own number. The mood is left at its
  // default.
  look.hair = HashColour(h, 0.35f, 0.35f);
  look.skin = {0.93f, 0.82f, 0.74f};
  look.eyes = HashColour(h >> 3, 0.55f, 0.75f);
  look.clothes = HashColour(h >> 7, 0.35f, 0.4f);
  look.accent = HashColour(h >> 11, 0.5f, 0.9f);
  look.hairStyle = kStyles[(h >> 13) % 5];
  look.accessory = "none";
  return look;
}

SceneLook Looks::Scene(const std::string& code) const {
  if (auto it = scenes.find(code); it != scenes.end()) return it->second;
  // The rule's value must itself be a code in `scenes`; if it is not, no later rule is tried and
  // the hash decides.
  if (const std::string* word = FirstRule(sceneWords, code))
    if (auto it = scenes.find(*word); it != scenes.end()) return it->second;
  const std::uint32_t h = NameHash(code);
  static const char* kMotifs[] = {"dream", "corridor", "room", "sea", "mountain", "void", "cloister", "desert"};
  return {HashColour(h, 0.5f, 0.28f), HashColour(h >> 5, 0.4f, 0.12f), HashColour(h >> 9, 0.45f, 0.95f), kMotifs[(h >> 12) % 8]};
}

PoolLook Looks::Pool(const std::string& pool) const {
  if (auto it = pools.find(pool); it != pools.end()) return it->second;
  const std::uint32_t h = NameHash(pool);
  static const char* kMotifs[] = {"swirls", "sun", "moon", "scales", "clock", "moss", "cracks"};
  // The modulus has to match the length of kMotifs: a larger one would read past the array, a
  // smaller one would leave motifs unused.
  return {HashColour(h, 0.5f, 0.3f), HashColour(h >> 4, 0.5f, 0.85f), HashColour(h >> 8, 0.4f, 1.0f), kMotifs[(h >> 12) % 7]};
}

std::string Looks::Silhouette(const std::string& name) const {
  const std::string* found = FirstRule(enemies, name);
  return found ? *found : "wraith";
}

std::string Looks::Object(const std::string& name) const {
  const std::string* found = FirstRule(objects, name);
  return found ? *found : "";
}

// An empty tower skips the tints and a tower that no keyword fits falls through them; both end
// with a colour hashed from `name`, which is not used otherwise.
Rgb Looks::Domain(const std::string& tower, const std::string& name) const {
  for (const Tint& tint : domains)
    if (!tower.empty() && tower.find(tint.keyword) != std::string::npos) return tint.colour;
  return HashColour(NameHash(name), 0.45f, 0.8f);
}

// Goes by the order of the name, not of `telling`: the name "ABC" with telling "CB" gives "B". It
// steps by character, since one byte of a Chinese character is no text to draw.
std::string Looks::TellingGlyph(const std::string& name) const {
  const size_t length = utf8::Length(name);
  for (size_t i = 0; i < length; ++i) {
    const std::string c = utf8::Sub(name, i, 1);
    if (telling.find(c) != std::string::npos) return c;
  }
  return utf8::Sub(name, 0, 1);
}

bool ParseLooks(const std::string& text, Looks& looks, std::string& error) {
  // The last argument turns exceptions off, so malformed text comes back as a discarded value.
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error = "not a JSON object";
    return false;
  }
  try {
    // Filled apart from `looks` and moved over at the end, so a fault halfway leaves the caller's
    // table as it was.
    Looks read;
    ReadMap(root, "portraits", read.portraits, [](const json& entry, const std::string& w) {
      const json& e = AnObject(entry, w);
      return PortraitLook{Colour(e, "hair", w), Colour(e, "skin", w), Colour(e, "eyes", w), Colour(e, "clothes", w),
                          Colour(e, "accent", w), Text(e, "hairStyle", w, "long"), Text(e, "accessory", w, "none"),
                          Text(e, "mood", w, "calm")};
    });
    ReadMap(root, "scenes", read.scenes, [](const json& entry, const std::string& w) {
      const json& e = AnObject(entry, w);
      return SceneLook{Colour(e, "sky", w), Colour(e, "ground", w), Colour(e, "light", w), Text(e, "motif", w, "dream")};
    });
    ReadMap(root, "pools", read.pools, [](const json& entry, const std::string& w) {
      const json& e = AnObject(entry, w);
      return PoolLook{Colour(e, "base", w), Colour(e, "accent", w), Colour(e, "glow", w), Text(e, "motif", w, "swirls")};
    });
    read.sceneWords = ReadRules(root, "sceneWords", "scene");
    read.enemies = ReadRules(root, "enemies", "silhouette");
    read.objects = ReadRules(root, "objects", "object");
    const json& domains = Member(root, "domains", true);
    for (size_t i = 0; i < domains.size(); ++i) {
      const std::string where = "domains[" + std::to_string(i) + "]";
      if (!domains[i].is_object()) throw Fault{where + ": expected an object"};
      read.domains.push_back({Text(domains[i], "keyword", where, ""), Colour(domains[i], "colour", where)});
    }
    read.telling = Text(root, "telling", "", "");
    // The pointers lead into `read`, so both maps from text to text are filled in place by one
    // reader.
    for (auto [key, into] : {std::pair{"characters", &read.characters}, std::pair{"endScenes", &read.endScenes}})
      ReadMap(root, key, *into, [](const json& e, const std::string& w) {
        if (!e.is_string()) throw Fault{w + ": expected a text"};
        return e.get<std::string>();
      });
    looks = std::move(read);
    return true;
  } catch (const Fault& fault) {
    // Text was given an empty place for "telling", so its message starts ".telling"; the leading
    // dot is cut off here.
    error = fault.where.rfind('.', 0) == 0 ? fault.where.substr(1) : fault.where;
    return false;
  }
}

Looks LoadLooks(const DataFiles& files, std::ostream& problems) {
  constexpr const char* kFile = "art/looks.json";
  Looks looks;
  const auto resolved = files.Resolve(kFile);
  const std::string shown = resolved ? resolved->string() : std::string("data/") + kFile;
  const auto text = files.Read(kFile);
  std::string error;
  if (!text) error = "the file is missing";
  else ParseLooks(*text, looks, error);
  // ParseLooks leaves `error` empty on success, so this one test covers a missing and a damaged
  // file. In both cases `looks` is still empty.
  if (!error.empty()) problems << shown << ": " << error << "; the pictures take their looks from their names\n";
  return looks;
}

}  // namespace dw::art
