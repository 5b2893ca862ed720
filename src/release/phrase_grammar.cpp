#include "release/phrase_grammar.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>
#include <string_view>

#include "designer/characteristic_text.h"
#include "platform/resources.h"
#include "platform/safe_json.h"
#include "release/text_format.h"
#include "state/custom_debug.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"

namespace {

using Forms = std::map<std::string, std::string, std::less<>>;

struct KindWords {
  std::string noun, withArticle, plural;
  // Grammatical gender, "m", "f" or "n" ("" where the language has none),
  // and the noun in each case a phrase asks for ("dat": "dem Prozessor").
  std::string gender;
  Forms cases;
};

// One characteristic's phrases; "{0}" is its value, "{1}" the value in
// lower case, for values that are ordinary words ("Advanced", "Dual").
struct CharWords {
  std::string a, its, on, off, the;
  bool plural = false;
  // The critic's name in each case a phrase asks for ("acc": "den Speichertyp"),
  // and that name's gender ("m", "f", "n", "pl").
  Forms theCases;
  std::string theGender;
  // The count forms of languages with more than one plural, by
  // LanguageController::PluralForm (zero, one, two, few, many); empty where
  // "a" serves. `itsForms` are the same for the "its" phrase, where its
  // words around the count change with it too; without them the "a" phrase
  // inside "its" takes the count form.
  std::array<std::string, 5> forms, itsForms;
};

struct Grammar {
  bool loaded = false;
  std::array<KindWords, Variables::KIND_COUNT> kinds;
  std::map<std::string, CharWords, std::less<>> chars;
};

Grammar& Table() {
  static Grammar g;
  return g;
}

const Grammar& Loaded() {
  Grammar& g = Table();
  if (!g.loaded) PhraseGrammar::Load(Data::Language);
  return g;
}

// The text member `name`, or "" when it is missing; a member that is there
// but not a text is damage, counted in `damaged`, and also reads as "".
std::string Member(const nlohmann::json& j, const char* name, int& damaged) {
  auto it = j.find(name);
  if (it == j.end()) return {};
  if (it->is_string()) return it->get<std::string>();
  ++damaged;
  return {};
}

const CharWords* Find(int kind, int id) {
  const auto& keys = Variables::ComponentKeys(kind);
  if (id < 0 || id >= static_cast<int>(keys.size())) return nullptr;
  const auto& chars = Loaded().chars;
  auto it = chars.find(keys[static_cast<size_t>(id)]);
  return it == chars.end() ? nullptr : &it->second;
}

// The plain name of a characteristic, lower-cased for mid-sentence use.
std::string PlainName(int kind, int id) {
  const auto& keys = Variables::ComponentKeys(kind);
  if (id < 0 || id >= static_cast<int>(keys.size())) return {};
  return Variables::ToLower(LanguageController::GetString(keys[static_cast<size_t>(id)]));
}

bool IsOff(const std::string& v) { return v == "X" || v == "0" || v == "None"; }

std::string Fill(const std::string& pattern, const std::string& value) {
  return PhraseGrammar::ResolveArticles(TextFormat::FormatOrRaw(pattern, {value, Variables::ToLower(value)}));
}

// The count form of `forms` that a whole-number value takes in the language
// ("1 core", "2 ядра", "5 ядер"), or null where the value is no count or the
// table has no such form.
const std::string* CountForm(const std::array<std::string, 5>& forms, const std::string& v) {
  if (v.empty() || v.size() > 12 || !std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return nullptr;
  }
  const size_t f = static_cast<size_t>(LanguageController::PluralFormOf(Data::Language, std::stoll(v)));
  return f < forms.size() && !forms[f].empty() ? &forms[f] : nullptr;
}

const std::string& CountPattern(const CharWords& w, const std::string& v) {
  const std::string* form = CountForm(w.forms, v);
  return form ? *form : w.a;
}

// The "its" pattern for a value: the count agrees there as well ("его 32
// ядра", never "его 32 ядер").
std::string ItsPattern(const CharWords& w, const std::string& v) {
  if (const std::string* own = CountForm(w.itsForms, v)) return *own;
  std::string pattern = w.its;
  const std::string* form = CountForm(w.forms, v);
  const size_t at = w.a.empty() ? std::string::npos : pattern.find(w.a);
  if (form && at != std::string::npos) pattern.replace(at, w.a.size(), *form);
  return pattern;
}

// The phrase of a characteristic at a level; `its` asks for the "its" form.
std::string Phrase(int kind, int id, int level, bool its) {
  if (id < 0 || id >= static_cast<int>(Variables::ComponentKeys(kind).size())) return {};
  const std::string v = Data::ComponentStringValue(kind, id, level);
  const CharWords* w = Find(kind, id);
  if (!w) {
    const std::string name = PlainName(kind, id);
    if (v == "V") return its ? "its " + name : name;
    if (IsOff(v)) return "no " + name;
    return (its ? "its " : "") + name + " of " + v;
  }
  if (v == "V" && !w->on.empty()) return its && !w->its.empty() ? w->its : w->on;
  if (IsOff(v) && !w->off.empty()) return w->off;
  const std::string shown = CharacteristicText::Shown(v);
  if (its && !w->its.empty()) return Fill(ItsPattern(*w, v), shown);
  const std::string& pattern = CountPattern(*w, v);
  const std::string filled = Fill(pattern, shown);
  return its ? "its " + filled : filled;
}

// The texts of the object member `name` by their keys; a member or entry of
// the wrong kind counts in `damaged`.
Forms MemberForms(const nlohmann::json& j, const char* name, int& damaged) {
  Forms out;
  auto it = j.find(name);
  if (it == j.end()) return out;
  if (!it->is_object()) {
    ++damaged;
    return out;
  }
  for (const auto& [key, value] : it->items()) {
    if (value.is_string())
      out.emplace(key, value.get<std::string>());
    else
      ++damaged;
  }
  return out;
}

// `forms`' entry for `name`, or `fallback` where the table has none.
std::string FormOr(const Forms& forms, std::string_view name, const std::string& fallback) {
  auto it = forms.find(name);
  return it == forms.end() || it->second.empty() ? fallback : it->second;
}

// The choice of a "{g:m|f|n}" or "{tg:m|f|n|pl}" mark that the gender takes;
// the first where the gender is not known, the last where the mark lists fewer.
std::string_view GenderChoice(std::string_view options, std::string_view gender) {
  const size_t wanted = gender == "f" ? 1 : gender == "n" ? 2 : gender == "pl" ? 3 : 0;
  size_t start = 0;
  for (size_t i = 0;; ++i) {
    const size_t bar = options.find('|', start);
    if (i == wanted || bar == std::string_view::npos) return options.substr(start, bar - start);
    start = bar + 1;
  }
}

bool Vowel(char c) {
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

}  // namespace

namespace PhraseGrammar {

bool LoadText(std::string_view text) {
  nlohmann::json j;
  std::string error;
  if (!SafeJson::Parse(text, j, error) || !j.is_object()) {
    CustomDebug::LogFailure("Review grammar could not be read: " + (error.empty() ? "not a table" : error));
    return false;
  }
  Grammar g;
  g.loaded = true;
  int damaged = 0;
  if (auto kinds = j.find("kinds"); kinds != j.end() && kinds->is_array()) {
    for (size_t i = 0; i < kinds->size() && i < g.kinds.size(); ++i) {
      const auto& k = (*kinds)[i];
      if (!k.is_object()) {
        ++damaged;
        continue;
      }
      g.kinds[i] = {Member(k, "noun", damaged), Member(k, "a", damaged), Member(k, "plural", damaged),
                    Member(k, "gender", damaged), MemberForms(k, "cases", damaged)};
    }
  } else if (kinds != j.end()) {
    ++damaged;
  }
  if (auto chars = j.find("characteristics"); chars != j.end() && chars->is_object()) {
    for (const auto& [key, c] : chars->items()) {
      if (!c.is_object()) {
        ++damaged;
        continue;
      }
      CharWords w;
      w.a = Member(c, "a", damaged);
      w.its = Member(c, "its", damaged);
      w.on = Member(c, "on", damaged);
      w.off = Member(c, "off", damaged);
      w.the = Member(c, "the", damaged);
      w.theCases = MemberForms(c, "the_cases", damaged);
      w.theGender = Member(c, "gender", damaged);
      const char* formNames[] = {"zero", "one", "two", "few", "many"};
      for (size_t f = 0; f < w.forms.size(); ++f) {
        w.forms[f] = Member(c, formNames[f], damaged);
        w.itsForms[f] = Member(c, ("its_" + std::string(formNames[f])).c_str(), damaged);
      }
      auto plural = c.find("plural");
      if (plural != c.end() && !plural->is_boolean()) ++damaged;
      w.plural = plural != c.end() && plural->is_boolean() && plural->get<bool>();
      g.chars.emplace(key, std::move(w));
    }
  } else if (chars != j.end()) {
    ++damaged;
  }
  if (damaged > 0)
    CustomDebug::LogFailure("Review grammar: " + std::to_string(damaged) +
                            " damaged entries (not a table or not a text) read as missing");
  Table() = std::move(g);
  return true;
}

bool Load(int language) {
  auto text = Resources::LoadText("Reviews/grammar-" + std::to_string(language));
  if (!text && language != 0) text = Resources::LoadText("Reviews/grammar-0");
  if (text && LoadText(*text)) return true;
  // Marked as read all the same, so that a missing table is reported once.
  Table() = Grammar{};
  Table().loaded = true;
  if (!text) CustomDebug::LogFailure("Review grammar could not be read: Reviews/grammar-" + std::to_string(language));
  return false;
}

std::string KindNoun(int kind) {
  if (kind < 0 || kind >= Variables::KIND_COUNT) return {};
  const std::string& noun = Loaded().kinds[static_cast<size_t>(kind)].noun;
  return noun.empty() ? Variables::ToLower(Variables::ComponentTitle(kind, false)) : noun;
}

std::string KindWithArticle(int kind) {
  if (kind < 0 || kind >= Variables::KIND_COUNT) return {};
  const std::string& a = Loaded().kinds[static_cast<size_t>(kind)].withArticle;
  if (!a.empty()) return a;
  const std::string noun = KindNoun(kind);
  return Article(noun) + " " + noun;
}

std::string KindPlural(int kind) {
  if (kind < 0 || kind >= Variables::KIND_COUNT) return {};
  const std::string& plural = Loaded().kinds[static_cast<size_t>(kind)].plural;
  return plural.empty() ? Variables::ToLower(Variables::OfficeTitle(kind, false)) : plural;
}

bool HasWords(int kind, int id) { return Find(kind, id) != nullptr; }

std::string Feature(int kind, int id, int level) { return Phrase(kind, id, level, false); }

std::string Its(int kind, int id, int level) { return Phrase(kind, id, level, true); }

std::string The(int kind, int id) {
  const CharWords* w = Find(kind, id);
  return w && !w->the.empty() ? w->the : "the " + PlainName(kind, id);
}

bool ThePlural(int kind, int id) {
  const CharWords* w = Find(kind, id);
  return w && w->plural;
}

std::string KindForm(int kind, std::string_view grammaticalCase) {
  if (kind < 0 || kind >= Variables::KIND_COUNT) return {};
  return FormOr(Loaded().kinds[static_cast<size_t>(kind)].cases, grammaticalCase, KindNoun(kind));
}

std::string KindGender(int kind) {
  if (kind < 0 || kind >= Variables::KIND_COUNT) return {};
  return Loaded().kinds[static_cast<size_t>(kind)].gender;
}

std::string TheForm(int kind, int id, std::string_view grammaticalCase) {
  const CharWords* w = Find(kind, id);
  return w ? FormOr(w->theCases, grammaticalCase, The(kind, id)) : The(kind, id);
}

std::string Inflect(std::string_view pattern, int kind, int id) {
  std::string out;
  out.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size();) {
    if (pattern.compare(i, 2, "{{") == 0) {
      out += "{{";
      i += 2;
      continue;
    }
    const size_t close = pattern[i] == '{' ? pattern.find('}', i) : std::string_view::npos;
    if (close == std::string_view::npos) {
      out += pattern[i++];
      continue;
    }
    const std::string_view mark = pattern.substr(i + 1, close - i - 1);
    std::string filled;
    bool known = true;
    if (mark.starts_with("g:")) {
      filled = GenderChoice(mark.substr(2), KindGender(kind));
    } else if (mark.starts_with("tg:")) {
      const CharWords* w = Find(kind, id);
      filled = GenderChoice(mark.substr(3), w ? w->theGender : "");
    } else if (mark.size() > 5 && (mark.starts_with("kind.") || mark.starts_with("Kind."))) {
      filled = KindForm(kind, mark.substr(5));
    } else if (mark.size() > 4 && (mark.starts_with("the.") || mark.starts_with("The."))) {
      filled = TheForm(kind, id, mark.substr(4));
    } else {
      known = false;
    }
    if (!known) {
      out += pattern.substr(i, close - i + 1);
    } else {
      out += std::isupper(static_cast<unsigned char>(mark[0])) ? LanguageController::CapitalizeFirst(filled) : filled;
    }
    i = close + 1;
  }
  return out;
}

std::vector<std::string> CharacteristicArgs(const std::string& company, int kind, int id, int level) {
  const std::string feature = Feature(kind, id, level);
  const std::string the = The(kind, id);
  return {company,
          KindNoun(kind),
          KindWithArticle(kind),
          KindPlural(kind),
          feature,
          LanguageController::CapitalizeFirst(feature),
          Its(kind, id, level),
          the,
          LanguageController::CapitalizeFirst(the)};
}

std::string ValueText(int kind, int id, int level) { return CharacteristicText::Value(kind, id, level); }

std::string Article(std::string_view text) {
  size_t end = 0;
  while (end < text.size() && text[end] != ' ') ++end;
  const std::string_view word = text.substr(0, end);
  if (word.empty()) return "a";
  const unsigned char first = static_cast<unsigned char>(word[0]);
  if (std::isdigit(first)) {
    size_t digits = 0;
    while (digits < word.size() && std::isdigit(static_cast<unsigned char>(word[digits]))) ++digits;
    if (word[0] == '8') return "an";
    // Eleven and eighteen, alone or as the hundreds or thousands of a number.
    const bool elevenOrEighteen = digits >= 2 && word[0] == '1' && (word[1] == '1' || word[1] == '8');
    return elevenOrEighteen && (digits == 2 || digits == 4 || digits == 5) ? "an" : "a";
  }
  if (!std::isalpha(first)) return "a";
  // An abbreviation spoken letter by letter: two capitals or more ("HDD",
  // "NVMe", "IPS"), or one capital before a digit, a dot or a hyphen ("M.2",
  // "L3", "E-ATX").
  size_t caps = 0;
  while (caps < word.size() && std::isupper(static_cast<unsigned char>(word[caps]))) ++caps;
  const bool spelled =
      caps >= 2 || (caps == 1 && (word.size() == 1 || !std::isalpha(static_cast<unsigned char>(word[1]))));
  if (spelled) {
    // Abbreviations read as a word.
    if (word.substr(0, caps) == "SATA") return "a";
    return std::string_view("AEFHILMNORSX").find(static_cast<char>(first)) != std::string_view::npos ? "an" : "a";
  }
  std::string lower;
  for (char c : word) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  for (std::string_view consonantSound : {"uni", "use", "usu", "one", "eu"})
    if (lower.rfind(consonantSound, 0) == 0) return "a";
  if (lower.rfind("hour", 0) == 0 || lower.rfind("honest", 0) == 0) return "an";
  return Vowel(word[0]) ? "an" : "a";
}

std::string ResolveArticles(std::string text) {
  for (size_t at = text.find("/an "); at != std::string::npos; at = text.find("/an ", at)) {
    if (at == 0 || (text[at - 1] != 'a' && text[at - 1] != 'A') ||
        (at >= 2 && std::isalpha(static_cast<unsigned char>(text[at - 2])))) {
      at += 4;
      continue;
    }
    std::string article = Article(std::string_view(text).substr(at + 4));
    if (text[at - 1] == 'A') article[0] = 'A';
    text.replace(at - 1, 5, article + " ");
    at = at - 1 + article.size() + 1;
  }
  return text;
}

}  // namespace PhraseGrammar
