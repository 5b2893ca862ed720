// The name tables the employee generator draws from: first names of men and
// of women and family names, a mix from many countries so that a company's
// staff reads like a real international team. Any first name goes with any
// family name.
#include "management/employees.h"

// Holds the constant texts from which GetRandomName joins a first name, one blank and a family
// name. Gender 0 draws from the men's table and any other value from the women's. The index range
// comes from each table's size at the draw, so entries can be added or removed freely as long as
// no table becomes empty. Records save the finished name and not an index, so changing a table
// leaves existing people as they are.
const std::vector<std::string> Employees::menNames = {
    "Adam",    "Ahmed",    "Aleksei",   "Andre",  "Antonio", "Arjun", "Bjorn",   "Bruno",  "Carlos",  "Chen",
    "Daniel",  "Dmitri",   "Elias",     "Emeka",  "Emil",    "Felix", "Gabriel", "Hamza",  "Hiroshi", "Ibrahim",
    "Ivan",    "Jakob",    "James",     "Javier", "Jonas",   "Juan",  "Kai",     "Kenji",  "Kofi",    "Lars",
    "Leon",    "Liam",     "Luca",      "Lucas",  "Marco",   "Mateo", "Matteo",  "Mehmet", "Mikael",  "Min-jun",
    "Nikolai", "Noah",     "Omar",      "Oscar",  "Pablo",   "Pavel", "Pedro",   "Rafael", "Ravi",    "Ryan",
    "Samuel",  "Santiago", "Sebastian", "Tariq",  "Thomas",  "Tomas", "Viktor",  "Wei",    "Yusuf",   "Zoltan"};

// With 60 first names and 78 family names there are 4680 combinations for each gender. Nothing
// checks for repeats, so two people may share a full name.
const std::vector<std::string> Employees::womenNames = {
    "Aiko",   "Alice",     "Amara", "Amelia",   "Ana",   "Anna",   "Aylin",  "Beatriz",  "Camille", "Chloe",
    "Clara",  "Daria",     "Elena", "Elif",     "Emma",  "Eva",    "Fatima", "Freya",    "Grace",   "Hana",
    "Ingrid", "Isabel",    "Julia", "Kateryna", "Laila", "Lara",   "Laura",  "Leila",    "Lena",    "Lucia",
    "Maja",   "Mariam",    "Marta", "Maya",     "Mei",   "Mia",    "Nadia",  "Naomi",    "Nia",     "Nora",
    "Olga",   "Olivia",    "Paula", "Priya",    "Rosa",  "Sakura", "Sara",   "Seo-yeon", "Sofia",   "Sophie",
    "Tamar",  "Valentina", "Vera",  "Wanjiru",  "Xin",   "Yara",   "Yuki",   "Zainab",   "Zara",    "Zoe"};

// A family name may itself hold a blank, as "Van Dijk" does, while the first names hold none. Code
// that splits a full name must therefore cut at the first blank, not the last.
const std::vector<std::string> Employees::families = {
    "Abara",    "Almeida",   "Andersen", "Arslan",   "Bauer",    "Becker",    "Bianchi",   "Brandt",  "Carvalho",
    "Castillo", "Chowdhury", "Costa",    "Dubois",   "Eriksson", "Fernandes", "Fischer",   "Garcia",  "Ghosh",
    "Hansen",   "Haddad",    "Hoffmann", "Horvath",  "Ivanova",  "Jansen",    "Kaya",      "Kim",     "Kowalski",
    "Kovacs",   "Kruger",    "Kumar",    "Larsen",   "Laurent",  "Lee",       "Lindqvist", "Lopez",   "Mancini",
    "Martins",  "Mensah",    "Meyer",    "Moreau",   "Morozov",  "Nakamura",  "Navarro",   "Nguyen",  "Novak",
    "Nowak",    "Okafor",    "Olsen",    "Ortega",   "Park",     "Patel",     "Petrov",    "Popescu", "Quinn",
    "Ramirez",  "Rao",       "Reyes",    "Rossi",    "Sato",     "Schmidt",   "Silva",     "Singh",   "Sokolov",
    "Suzuki",   "Tanaka",    "Torres",   "Van Dijk", "Vasquez",  "Virtanen",  "Wagner",    "Walker",  "Wang",
    "Weber",    "Wilson",    "Yamada",   "Yilmaz",   "Zhang",    "Zielinski"};
