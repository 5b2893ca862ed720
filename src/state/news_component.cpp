// JSON of a rival product record, fields in declaration order.
#include "state/news_component.h"

// Turns a product record into JSON and back. One writer fills a Json tree, the other streams text
// straight into a JsonWriter, and ToString uses the streaming one. The reader takes a parsed tree
// and looks members up by name. All three spell the field names out by hand, so a field that is
// added or renamed has to change in each of them, or its value won't survive a save and load.
std::string NewsComponent::ToString() const {
  JsonWriter w;
  WriteJson(w, *this);
  return w.Take();
}

void to_json(Json& j, const NewsComponent& c) {
  // Starting from a fresh object drops whatever j held before.
  j = Json::object();
  j["name"] = c.name;
  j["values_arr"] = c.values_arr;
  j["production_cost"] = c.production_cost;
  j["price"] = c.price;
  j["heat_release"] = c.heat_release;
  j["technology_rate"] = c.technology_rate;
  // The float goes through FloatValue, as floats do in the typed maps' to_json; the other fields
  // are assigned directly.
  j["rating"] = JsonFields::FloatValue(c.rating);
  j["popularity"] = c.popularity;
  j["release_date"] = c.release_date;
  j["release_day"] = c.release_day;
  j["add_values_arr"] = c.add_values_arr;
  j["laptop_component_companies"] = c.laptop_component_companies;
  j["laptop_component_ids"] = c.laptop_component_ids;
  j["disks_number"] = c.disks_number;
  j["ram_number"] = c.ram_number;
  j["gpuNumber"] = c.gpuNumber;
}

void WriteJson(JsonWriter& w, const NewsComponent& c) {
  // The order of these calls is the order of the saved text, and each Key must be followed at once
  // by its value.
  w.BeginObject();
  w.Key("name");
  WriteJson(w, c.name);
  w.Key("values_arr");
  WriteJson(w, c.values_arr);
  w.Key("production_cost");
  WriteJson(w, c.production_cost);
  w.Key("price");
  WriteJson(w, c.price);
  w.Key("heat_release");
  WriteJson(w, c.heat_release);
  w.Key("technology_rate");
  WriteJson(w, c.technology_rate);
  w.Key("rating");
  WriteJson(w, c.rating);
  w.Key("popularity");
  WriteJson(w, c.popularity);
  w.Key("release_date");
  WriteJson(w, c.release_date);
  w.Key("release_day");
  WriteJson(w, c.release_day);
  w.Key("add_values_arr");
  WriteJson(w, c.add_values_arr);
  w.Key("laptop_component_companies");
  WriteJson(w, c.laptop_component_companies);
  w.Key("laptop_component_ids");
  WriteJson(w, c.laptop_component_ids);
  w.Key("disks_number");
  WriteJson(w, c.disks_number);
  w.Key("ram_number");
  WriteJson(w, c.ram_number);
  w.Key("gpuNumber");
  WriteJson(w, c.gpuNumber);
  w.EndObject();
}

bool ReadJson(const Json& value, NewsComponent& out, std::string& error, std::string_view path) {
  if (!JsonFields::ExpectObject(value, error, path)) return false;
  // Reading goes into a local record, so a failure halfway leaves out untouched.
  NewsComponent c;
  // The chain stops at the first member that fails, so error describes that one: with a bad price,
  // heat_release and everything after it is not tried.
  const bool ok = ReadJsonMember(value, "name", c.name, error, path) &&
                  ReadJsonMember(value, "values_arr", c.values_arr, error, path) &&
                  ReadJsonMember(value, "production_cost", c.production_cost, error, path) &&
                  ReadJsonMember(value, "price", c.price, error, path) &&
                  ReadJsonMember(value, "heat_release", c.heat_release, error, path) &&
                  ReadJsonMember(value, "technology_rate", c.technology_rate, error, path) &&
                  ReadJsonMember(value, "rating", c.rating, error, path) &&
                  ReadJsonMember(value, "popularity", c.popularity, error, path) &&
                  ReadJsonMember(value, "release_date", c.release_date, error, path) &&
                  ReadJsonMember(value, "release_day", c.release_day, error, path) &&
                  ReadJsonMember(value, "add_values_arr", c.add_values_arr, error, path) &&
                  ReadJsonMember(value, "laptop_component_companies", c.laptop_component_companies, error, path) &&
                  ReadJsonMember(value, "laptop_component_ids", c.laptop_component_ids, error, path) &&
                  ReadJsonMember(value, "disks_number", c.disks_number, error, path) &&
                  ReadJsonMember(value, "ram_number", c.ram_number, error, path) &&
                  ReadJsonMember(value, "gpuNumber", c.gpuNumber, error, path);
  if (!ok) return false;
  // The whole record is replaced, so an absent field gets its default and not out's earlier value:
  // a gpuNumber of 2 becomes 0.
  out = std::move(c);
  return true;
}
