// How the generated review and presentation sentences name a kind of product
// and one of its characteristics. Each language has its own grammar table
// next to its review phrases (Reviews/grammar-<language>): the kind's noun
// with its article and plural, and for each characteristic the phrase that
// carries its value ("7168 shader units", "a boost clock of 5.2 GHz",
// "a touchscreen"), the phrase for its off level ("no touchscreen"), and the
// name a critic uses for it ("the core count").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace PhraseGrammar {

// Reads the grammar of `language` (English when it has none). False, and a
// logged failure, when no table can be read; the names then fall back to
// the plain characteristic names.
bool Load(int language);
// Reads a grammar table from its text; false when it is not one.
bool LoadText(std::string_view text);

// The kind's noun in mid-sentence form ("graphics card"), with its article
// ("an operating system") and in the plural ("power supplies").
std::string KindNoun(int kind);
std::string KindWithArticle(int kind);
std::string KindPlural(int kind);

// The kind's noun in a grammatical case the table names ("dat": "dem
// Prozessor", "acc": "видеокарту"); its mid-sentence noun where the table
// has no such case. Its gender, "m", "f", "n" or "" (none or not known).
std::string KindForm(int kind, std::string_view grammaticalCase);
std::string KindGender(int kind);
// The critic's name of a characteristic in a case ("acc": "den
// Speichertyp"); its plain name (The) where the table has no such case.
std::string TheForm(int kind, int id, std::string_view grammaticalCase);

// Fills the grammar marks of a phrase pattern, before its "{0}"-style
// arguments are filled, for the kind the phrase speaks of (the product, or
// the part a component phrase names) and characteristic `id` (-1 for none):
//   {kind.CASE}    the kind's noun in that case ("{kind.dat}": "dem Netzteil"),
//   {the.CASE}     the critic's name of the characteristic in that case,
//   {g:M|F|N}      the words that agree with the kind's gender
//                  ("{g:sein|ihr|sein}", "{g:получил|получила|получило}").
//   {tg:M|F|N|PL}  the words that agree with the critic's name of the
//                  characteristic ("{tg:bleibt|bleibt|bleibt|bleiben}").
// A capital ("{Kind.nom}", "{The.acc}") capitalises the filled form. Other
// braces are left for the arguments.
std::string Inflect(std::string_view pattern, int kind, int id = -1);

// Whether the grammar table words characteristic `id` of `kind` (without,
// its phrases fall back to the plain name: "boost clock of 5.2 GHz").
bool HasWords(int kind, int id);

// Characteristic `id` of `kind` at `level` as a phrase ("8 cores",
// "a boost clock of 5.2 GHz", "no touchscreen"), and with "its".
std::string Feature(int kind, int id, int level);
std::string Its(int kind, int id, int level);
// How a critic names the characteristic ("the core count"), and whether
// that name takes a plural verb.
std::string The(int kind, int id);
bool ThePlural(int kind, int id);

// The arguments of every phrase about one characteristic, in this order:
// {0} company, {1} kind noun, {2} kind with article, {3} kind plural,
// {4} feature, {5} feature capitalised, {6} feature with "its",
// {7} the critic's name, {8} that name capitalised.
std::vector<std::string> CharacteristicArgs(const std::string& company, int kind, int id, int level);

// The characteristic's value as a card shows it: the on/off levels read
// "Yes" and "No" instead of their stored markers.
std::string ValueText(int kind, int id, int level);

// "a" or "an" for the word that starts `text`, by how it is spoken: "an
// operating", "a USB", "an HDD", "an 80", "a SATA".
std::string Article(std::string_view text);
// Replaces every "a/an" of a filled text by the article its next word takes.
std::string ResolveArticles(std::string text);

}  // namespace PhraseGrammar
