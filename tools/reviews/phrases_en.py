#!/usr/bin/env python3
"""Writes assets/Reviews/lang-0.json, the English review phrase table.

Each phrase key has many wordings ("key/1", "key/2", ...) so that reviews
rarely repeat. Placeholders per key:
  review_opinion.N                {0} company
  review.technologically_advanced {0} lead in percent
  review.technology_first         none (no earlier record of the kind)
  review.best_tech_ever           {0} kind title, {1} characteristic, {2} value
  review.cheaper_than_concurents  {0} percent
  review.better_than_competitor   {0} rival product
  review.best_tech_company        {0} company, {1} kind title, {2} characteristic, {3} value
  review.good_component           {0} part name, {1} part kind
  review.laptop_private_os        {0} operating system
  review.upgrades                 {0} percent, {1} company
  review.new_manufacturer_*       {0} company
  review.more_expensive_than_concurents {0} percent (the game adds "!")
  review.high_heat_release        (the game adds "!")
  review.worse_than_competitor    {0} rival product
  review.pay_more_attention       {0} characteristic
  review.bad_component            {0} part name, {1} part kind
  most_technologically_advanced_* {0} kind title
  presentation.cheaper_than_competitors {0} percent
  reviewer.outlet                 none (names of review outlets)
"""
import json, os, re

P = {}

P["review_opinion.1"] = [
    "A disaster from start to finish. {0} should be embarrassed.",
    "We struggled to find a single reason to recommend this.",
    "Avoid. There is nothing here worth your money.",
    "{0} has shipped something that simply should not exist.",
    "One of the worst releases we have tested this year.",
    "Save your money and wait for anything else.",
    "It is hard to believe this passed quality control at {0}.",
    "A product that fails at almost everything it tries.",
    "We cannot recommend this to anyone, not even collectors.",
    "Painful to test and painful to pay for.",
    "{0} missed the mark by a mile.",
    "A textbook example of how not to build a product.",
    "Our test bench deserved better than this.",
    "The box is the best part, and the box is not good.",
]
P["review_opinion.2"] = [
    "Deeply disappointing work from {0}.",
    "There are far better options at every price point.",
    "We expected little and still came away let down.",
    "A weak product with very few redeeming qualities.",
    "{0} needs to go back to the drawing board.",
    "Hard to recommend, even at a steep discount.",
    "Almost nothing here stands up to the competition.",
    "A rough, unfinished release that feels rushed.",
    "Buyers deserve more than {0} is offering here.",
    "Mostly a collection of compromises.",
    "It works, technically, and that is about all we can say.",
    "We would not put this on our own desks.",
    "A step backwards for {0}.",
]
P["review_opinion.3"] = [
    "Below average in nearly every respect.",
    "{0} has made something forgettable at best.",
    "There are a few bright spots, but not nearly enough.",
    "Only for the most patient and least demanding buyers.",
    "A mediocre effort that struggles to justify its price.",
    "We found more problems than strengths.",
    "{0} can do better, and has done better.",
    "Not terrible, but very hard to recommend.",
    "It gets the basics wrong too often.",
    "A product without a clear reason to exist.",
    "Competitors offer more for the same money.",
    "Disappointing, though not without potential.",
    "The ideas are there; the execution is not.",
]
P["review_opinion.4"] = [
    "A middling release with some serious flaws.",
    "{0} delivers a product that is just short of acceptable.",
    "Usable, but we cannot get excited about it.",
    "It does the job, if you keep your expectations low.",
    "There is a decent product in here struggling to get out.",
    "Some good ideas let down by weak choices.",
    "{0} plays it too safe and falls behind.",
    "Fine for a tight budget, little more.",
    "Inconsistent: good in places, frustrating in others.",
    "It will satisfy some buyers, but not many.",
    "An underwhelming release from {0}.",
    "Not a bad product, just not a good one either.",
    "Worth a look only if the price drops.",
]
P["review_opinion.5"] = [
    "An average product that does nothing wrong and little right.",
    "{0} delivers exactly what you would expect, no more.",
    "Perfectly adequate, perfectly unremarkable.",
    "A solid if uninspired release.",
    "It does what it says on the box.",
    "There is nothing to hate here, and not much to love.",
    "A middle-of-the-road option for undemanding buyers.",
    "{0} has built a dependable, ordinary product.",
    "Good enough for most people, exciting for nobody.",
    "It sits right in the middle of the market, for better and worse.",
    "An honest effort that never quite stands out.",
    "Fair value, fair performance, fair verdict.",
    "A safe pick that will not impress your friends.",
]
P["review_opinion.6"] = [
    "A decent product that gets more right than wrong.",
    "{0} has made something genuinely worth considering.",
    "Above average, with a few rough edges.",
    "A pleasant surprise in a crowded market.",
    "Solid work from {0}, even if it is not perfect.",
    "Good value for buyers who know what they want.",
    "It holds its own against the competition.",
    "A sensible choice with a few standout qualities.",
    "{0} is clearly heading in the right direction.",
    "We liked it more than we expected to.",
    "Competent, reliable and fairly priced.",
    "A good product held back from greatness by small things.",
    "Easy to recommend to most buyers.",
]
P["review_opinion.7"] = [
    "A very good product that is easy to recommend.",
    "{0} has delivered one of the better releases of the season.",
    "Strong performance and very few compromises.",
    "We came away impressed.",
    "This is what a well-made product looks like.",
    "{0} knows what buyers want and delivers it.",
    "A confident release that competitors will have to answer.",
    "Well built, well priced and well worth a look.",
    "Our testers did not want to give it back.",
    "A clear recommendation from our team.",
    "Polished, capable and a pleasure to use.",
    "{0} keeps raising its own bar.",
    "A product that earns its place on the shelf.",
]
P["review_opinion.8"] = [
    "Excellent work from {0}.",
    "One of the best products we have tested this year.",
    "A superb release with almost nothing to criticise.",
    "{0} has raised the bar for everyone else.",
    "An outstanding product at a very fair price.",
    "It is hard to find a better choice right now.",
    "A near-perfect showing that deserves every sale it gets.",
    "Buy it. You will not regret it.",
    "{0} has built something truly special.",
    "Our editors' choice, without much debate.",
    "Rivals will be studying this one closely.",
    "A benchmark for the whole category.",
    "Impressive from the first minute to the last.",
]
P["review_opinion.9"] = [
    "A masterpiece. {0} has outdone itself.",
    "Simply the best product of its kind we have ever tested.",
    "Flawless. We ran out of things to criticise.",
    "{0} has redefined what this kind of product can be.",
    "An instant classic and an easy ten out of ten.",
    "This is the product every rival will be measured against.",
    "Breathtaking work from top to bottom.",
    "If you buy one thing this year, make it this.",
    "{0} has delivered perfection, or something very close to it.",
    "We have never handed out our top award so quickly.",
    "Extraordinary. Nothing else comes close.",
    "A triumph of engineering and value.",
    "History will remember this release.",
]

P["review.technologically_advanced"] = [
    "It is also the most advanced product on the market, {0}% ahead of anything else.",
    "On top of that it leads the whole market in technology by {0}%.",
    "Technically it is in a league of its own: {0}% ahead of the previous best.",
    "Nothing on sale comes close; it beats the former leader by {0}%.",
    "It sets a new technology record, {0}% above the old one.",
    "This is now the technology leader, by a margin of {0}%.",
    "The engineering is a generation ahead: {0}% beyond the competition.",
    "It simply outclasses the market, {0}% ahead of the best rival.",
    "A true technology flagship, {0}% ahead of everything else we have tested.",
    "It raises the technology bar for the whole industry by {0}%.",
    "Nobody has built anything this advanced before: a {0}% lead.",
    "Its technology lead of {0}% will keep rivals busy for a while.",
]

# The technology lead when nothing of the kind has been released before:
# there is no earlier record to measure the lead against.
P["review.technology_first"] = [
    "It is also the first of its kind, so it sets the technology record everyone else must chase.",
    "Nothing like it has been on sale before: the technology bar starts here.",
    "As the very first of its kind it defines the state of the art.",
    "No earlier product to compare with, so it sets the technology record by itself.",
    "It opens a whole new market and sets its first technology record.",
    "Being first, it is by definition the most advanced product of its kind.",
    "The benchmark for every rival to come is this very product.",
    "There was no record to break, so it simply set the first one.",
    "It is the pioneer of its kind, and the technology standard starts with it.",
    "With nothing to measure it against, it becomes the yardstick for the whole market.",
    "The first of its kind, and a high first mark for the technology race.",
    "It is the market's first, and every competitor will be measured against it.",
]

P["review.best_tech_ever"] = [
    "Its {1} of {2} is a first for any {0}.",
    "No {0} before it has offered {1} like this: {2}.",
    "The {1} ({2}) is the best we have ever seen on a {0}.",
    "With {2}, its {1} sets a new record for the {0} category.",
    "{1}: {2}. That is a new high for any {0} on the market.",
    "We have never measured a {0} with {1} this good: {2}.",
    "The headline feature is its {1}: {2}, unmatched by any other {0}.",
    "Its {1} of {2} puts every other {0} in the shade.",
    "Nothing in the {0} category can match its {1} ({2}).",
    "The {1} alone ({2}) makes it the most exciting {0} this year.",
    "A record-breaking {1} of {2} makes this {0} stand out.",
    "{2} of {1} is simply unheard of for a {0}.",
]
P["review.cheaper_than_concurents"] = [
    "It costs {0}% less per unit of performance than its rivals.",
    "Value is outstanding: {0}% cheaper for the same technology than the competition.",
    "For what it offers, it is {0}% cheaper than comparable products.",
    "Rivals charge {0}% more for the same level of technology.",
    "The price is a highlight: {0}% below the market for what you get.",
    "You get the same technology for {0}% less than elsewhere.",
    "Bargain hunters take note: it undercuts its rivals by {0}%.",
    "Its price for the technology inside is {0}% lower than the competition's.",
    "Few products offer this much for so little: {0}% below the going rate.",
    "At {0}% less per point of performance, it is a steal.",
    "The competition will struggle to match a price {0}% lower than theirs.",
    "It is the value pick of the season, {0}% cheaper than its peers.",
]
P["review.better_than_competitor"] = [
    "It beats the {0} on both quality and value.",
    "Put it next to the {0} and the choice is easy.",
    "We prefer it to the {0}, and it costs less for what it offers.",
    "The {0} looks dated next to it.",
    "It outclasses the {0} in almost every test we ran.",
    "Owners of the {0} may want to upgrade.",
    "Compared with the {0}, it is simply the better buy.",
    "If you were considering the {0}, look at this first.",
    "It leaves the {0} behind in our head-to-head comparison.",
    "The {0} was a good product; this one is better.",
    "Against the {0}, it wins on every point that matters.",
    "In our tests it comfortably beat the {0}.",
]
P["review.best_tech_company"] = [
    "{0} has never made a {1} with {2} this good: {3}.",
    "Its {2} of {3} is a new best for {0}.",
    "The {2} ({3}) is a clear step up from every earlier {1} by {0}.",
    "With {3}, {0} finally improves the {2} of its {1} line.",
    "This is the first {1} from {0} to offer {2} of {3}.",
    "{0} has clearly listened: the {2} is now {3}.",
    "Fans of {0} will love the upgraded {2}: {3}.",
    "Its {2} ({3}) beats anything {0} has shipped before.",
    "{0} raises its own bar with {3} of {2}.",
    "A new company record from {0}: {2} of {3}.",
    "The {2} has grown to {3}, a first for a {1} from {0}.",
    "{3} of {2} shows how far {0} has come.",
]
P["review.good_component"] = [
    "The {0} inside is an excellent choice of {1}.",
    "Its {1}, the {0}, is a real highlight.",
    "Fitting the {0} as its {1} was a smart move.",
    "The {0} {1} gives it a serious edge.",
    "A great {1} under the hood: the {0}.",
    "We were delighted to find the {0} as its {1}.",
    "The {0} is one of the best {1} choices available today.",
    "Much of its strength comes from the {0} {1}.",
    "Credit where due: the {0} is a superb {1}.",
    "The {1} is the excellent {0}, and it shows.",
    "A top-class {1}, the {0}, sits at its heart.",
    "Its {1} is the much-praised {0}.",
]
P["review.laptop_private_os"] = [
    "It ships with {0}, an operating system you will not find anywhere else.",
    "The exclusive {0} operating system gives it a character of its own.",
    "Running {0}, the maker's own system, it feels unique.",
    "{0} is exclusive to this maker, and it is a real selling point.",
    "The in-house {0} system ties everything together nicely.",
    "You can only get {0} on the maker's own devices, and it is worth it.",
    "Its own operating system, {0}, is polished and distinctive.",
    "{0} makes it stand apart from every other device on the shelf.",
    "The exclusive {0} is a welcome touch.",
    "Few devices come with a system as tailored as {0}.",
    "The private {0} system is smooth and well integrated.",
    "Owning it is the only way to use {0}, and that is a draw.",
]
P["review.upgrades"] = [
    "It is {0}% more advanced than the previous best from {1}.",
    "{1} has improved on its last flagship by {0}%.",
    "A {0}% step up over what {1} offered before.",
    "Compared with the last model from {1}, it is {0}% better.",
    "{1} keeps improving: this is {0}% ahead of its predecessor.",
    "Owners of earlier {1} products will notice a {0}% jump.",
    "The generational leap is real: {0}% over the best {1} had.",
    "{1} has pushed its own technology {0}% further.",
    "This is a {0}% upgrade on {1}'s previous top model.",
    "{0}% better than anything {1} made before it.",
    "The progress at {1} is impressive: {0}% in one generation.",
    "A welcome {0}% improvement over {1}'s last attempt.",
]
P["review.new_manufacturer_good"] = [
    "An impressive debut for {0} in this market.",
    "For a first attempt, {0} has done remarkably well.",
    "{0} is a newcomer here, but you would never guess.",
    "A confident first step from {0}.",
    "{0} enters the market with a bang.",
    "Keep an eye on {0}; this debut is very promising.",
    "Few first products are this good. Well done, {0}.",
    "{0} has arrived, and the established names should worry.",
    "A debut that shows {0} means business.",
    "Newcomer {0} gets a lot right on the first try.",
    "We look forward to what {0} does next.",
    "A strong first entry from {0}.",
]
P["review.new_manufacturer_bad"] = [
    "It is {0}'s first attempt here, and it shows.",
    "As a debut from {0} it is understandable, but not good enough.",
    "{0} still has a lot to learn in this market.",
    "A rocky start for newcomer {0}.",
    "{0} is new to this, and the inexperience is obvious.",
    "First products are hard; {0} has found out the hard way.",
    "We hope {0} learns from this shaky debut.",
    "A rough first try from {0}.",
    "Newcomer {0} will need to do much better next time.",
    "{0} has some catching up to do.",
    "Not the debut {0} would have hoped for.",
    "The first product from {0} is a learning experience, mostly for buyers.",
]
P["review.new_ram_support"] = [
    "It supports the newest memory on the market.",
    "Full support for the latest memory makes it future-proof.",
    "It is ready for today's fastest memory modules.",
    "Memory support is bang up to date.",
    "It handles the latest, fastest memory without complaint.",
    "Buyers can pair it with the newest memory available.",
    "Support for current memory standards is excellent.",
    "It works with the biggest and fastest memory on sale.",
    "No worries about memory: it supports the latest generation.",
    "It is built for the newest memory and shows it.",
    "The memory controller keeps up with the best modules on sale.",
    "Upgrading memory later will be painless.",
]
P["review.good_price_category"] = [
    "It sits in the price range buyers want most right now.",
    "Its price point is exactly where demand is.",
    "The pricing hits the sweet spot of the market.",
    "It lands in the most popular price bracket.",
    "Buyers are flocking to this price range, and it fits right in.",
    "A smart choice of price category.",
    "It is priced where the customers are.",
    "The price bracket could hardly be better chosen.",
    "Demand in its price range is strong, and it benefits.",
    "It targets the busiest corner of the market.",
    "Positioned perfectly for today's buyers.",
    "Its price range is in high demand.",
]
P["review.good_autonomy"] = [
    "Battery life is excellent.",
    "It lasts a full working day and then some.",
    "You can leave the charger at home.",
    "The battery easily outlasts a long flight.",
    "Battery life is among the best we have measured.",
    "It just keeps going on a single charge.",
    "Great autonomy makes it ideal for travel.",
    "We rarely had to reach for the charger.",
    "The battery is a standout feature.",
    "Long battery life for work on the move.",
    "Endurance is superb.",
    "Hours and hours away from the wall socket.",
]
P["review.more_expensive_than_concurents"] = [
    "It costs {0}% more than rivals for the same technology",
    "The price is hard to swallow: {0}% above comparable products",
    "Rivals offer the same for {0}% less",
    "You pay a {0}% premium over the competition",
    "It is simply {0}% too expensive for what it offers",
    "Comparable products are {0}% cheaper",
    "The price tag is {0}% above the market rate",
    "Value is poor: {0}% dearer than its rivals",
    "We cannot justify paying {0}% more than for the alternatives",
    "At {0}% above the competition, it is overpriced",
    "The same money buys {0}% more elsewhere",
    "It asks {0}% more than the market will bear",
]
P["review.high_heat_release"] = [
    "It runs far too hot",
    "Heat output is a serious problem",
    "Be ready for a powerful cooler, it gets very hot",
    "The temperatures we measured were alarming",
    "It turns any case into an oven",
    "Heat release is well beyond what is reasonable",
    "Cooling it quietly is close to impossible",
    "It gets hot enough to worry us",
    "The thermals are a real weakness",
    "Expect loud fans and high temperatures",
    "It throws off an enormous amount of heat",
    "Too hot for comfort",
]
P["review.worse_than_competitor"] = [
    "The {0} is the better buy.",
    "We would pick the {0} instead.",
    "It loses to the {0} on quality and value.",
    "The {0} does everything it does, only better.",
    "Next to the {0}, it struggles to make its case.",
    "The {0} offers more for less.",
    "If you can, buy the {0}.",
    "It cannot match the {0} in our tests.",
    "The {0} leaves it behind.",
    "Buyers will find the {0} a wiser choice.",
    "In a head-to-head with the {0}, it comes second.",
    "The {0} is simply the stronger product.",
]
P["review.pay_more_attention"] = [
    "{0} lags behind the rest of the product.",
    "{0} feels outdated.",
    "We hoped for more on {0}.",
    "{0} needs serious attention in the next model.",
    "{0} is a weak spot.",
    "The designers clearly neglected {0}.",
    "{0} belongs to a previous generation.",
    "{0} lets the whole package down.",
    "More work on {0} would have made a big difference.",
    "{0} is well below what buyers expect today.",
    "{0} is the obvious place to improve.",
    "{0} holds it back.",
]
P["review.no_upgrades"] = [
    "It brings nothing new over the maker's previous products.",
    "There is not a single real upgrade over last time.",
    "It feels like a rebadged version of the previous model.",
    "Owners of the last model have no reason to upgrade.",
    "Innovation has stalled.",
    "We struggled to spot any improvement over its predecessor.",
    "Same old technology in a new box.",
    "No progress whatsoever since the last release.",
    "A standstill rather than a step forward.",
    "Nothing here that the previous model did not already offer.",
    "The maker seems to have run out of ideas.",
    "It is the previous model all over again.",
]
P["review.bad_component"] = [
    "The {0} {1} is a weak link.",
    "Its {1}, the {0}, holds it back.",
    "The choice of the {0} as its {1} is puzzling.",
    "A better {1} than the {0} would have helped a lot.",
    "The {0} is simply not a good enough {1}.",
    "Much of its weakness comes down to the {0} {1}.",
    "We would swap the {0} for almost any other {1}.",
    "The {1} is the disappointing {0}.",
    "The {0} drags the rest of the device down.",
    "Skimping on the {1} with the {0} was a mistake.",
    "The {0} {1} is the first thing we would change.",
    "Its {1}, the {0}, is well past its best.",
]
P["review.new_ram_no_support"] = [
    "It cannot make full use of the newest memory on sale.",
    "Memory support is already out of date.",
    "It will not take the latest, fastest memory.",
    "Buyers who want current memory should look elsewhere.",
    "The memory support lags behind the market.",
    "It is stuck on older memory standards.",
    "Upgrading memory later will be limited.",
    "Memory support is a clear weakness.",
    "It falls short with today's memory modules.",
    "The memory controller belongs to the past.",
    "Support for modern memory is missing.",
    "Memory compatibility is behind the times.",
]
P["review.bad_price_category"] = [
    "Its price range is one buyers are avoiding right now.",
    "Demand in its price bracket is weak.",
    "The chosen price point is a tough place to sell.",
    "It is priced where few customers are looking.",
    "Its price category is crowded with stronger rivals.",
    "Buyers are not spending in this price range.",
    "The price bracket works against it.",
    "It targets a part of the market that is shrinking.",
    "An awkward choice of price range.",
    "Rivals dominate its price category.",
    "The price range is out of step with demand.",
    "Few buyers shop in its price bracket at the moment.",
]
P["review.bad_autonomy"] = [
    "Battery life is poor.",
    "Keep the charger close; you will need it.",
    "The battery barely lasts a morning.",
    "Autonomy is a real weakness.",
    "It drains its battery alarmingly fast.",
    "Do not expect to work far from a socket.",
    "Battery life is among the worst we have measured.",
    "It needs a much bigger battery.",
    "Travellers should look elsewhere.",
    "The battery gives up far too early.",
    "Endurance is disappointing.",
    "A short battery life spoils the experience.",
]

P["most_technologically_advanced_1"] = [
    "The most advanced {0} in the world",
    "The most advanced {0} ever made",
    "No {0} has ever been this advanced",
    "The new technology leader among every {0}",
]
P["most_technologically_advanced_2"] = [
    "The most advanced {0} in the world",
    "The most advanced {0} ever made",
    "No {0} has ever been this advanced",
    "The new technology leader among every {0}",
]
P["presentation.cheaper_than_competitors"] = [
    "{0} cheaper than the competition for the same technology",
    "The same technology as its rivals for {0} less",
    "{0} less per unit of performance than anything else",
    "Undercuts the competition by {0}",
]

P["reviewer.outlet"] = [
    "ByteBench", "Circuit Weekly", "The Silicon Post", "Overclock Daily", "PixelPress",
    "Hardware Herald", "TechTribune", "Gigahertz Gazette", "The Benchmark", "Kernel & Cache",
    "Transistor Times", "Digital Dispatch", "FrameRate Review", "Core Report", "The Thermal Paste",
    "Chipset Chronicle", "Boot Sequence", "Motherboard Monthly", "Watt Matters", "The Render",
    "Latency Labs", "Socket Magazine", "PC Panorama", "Device Digest", "Nanometer News",
    "Clock Cycle", "The Tech Desk", "Upgrade Path", "Bus Speed", "Binary Beat",
    "Silicon Sentinel", "The Heatsink", "Cooling Corner", "Screen & Circuit", "Gadget Ledger",
    "Terabyte Today", "The Patch Notes", "Voltage Review", "Frontside", "Hz & Bytes",
]

def main():
    rows = []
    for key, wordings in P.items():
        for i, text in enumerate(wordings):
            # Placeholders must be plain {n}; anything else would fail to format.
            for m in re.finditer(r"\{([^}]*)\}", text):
                assert m.group(1).isdigit(), (key, text)
            rows.append({"id": "%s/%d" % (key, i + 1), "value": text})
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    path = os.path.join(root, "assets", "Reviews", "lang-0.json")
    with open(path + ".tmp", "w", encoding="utf-8") as f:
        f.write('{"values": [\n')
        f.write(",\n".join("  " + json.dumps(r, ensure_ascii=False) for r in rows))
        f.write("\n]}\n")
    os.replace(path + ".tmp", path)

if __name__ == "__main__":
    main()
