// SPDX-License-Identifier: MIT
#include "data/ElementData.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace {
// Turns a table text into a QString of its own, which stays valid however the caller uses it.
// propertyText sends every stored field through here, so the conversion is decided in one place.
// The element texts are plain ASCII, for which Latin-1 gives the same characters; a text with
// characters beyond Latin-1 would need another conversion.
QString latin1(std::string_view text)
{
    // The length is passed along because a string_view does not promise a terminating zero.
    // Nothing is trimmed, so the padding spaces reach the caller: "520 " becomes a QString of four
    // characters, not three. The cast is there because the view's size is unsigned while Qt counts
    // in the signed qsizetype.
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}
} // namespace

// QT_TRANSLATE_NOOP leaves the English text as it is and only marks it for Qt's translation tools
// under the context "PropertyCaptions". propertyCaption does the translating later and must name
// the same context, or the lookup finds nothing. The English text is itself the lookup key, so
// rewording a caption here detaches its existing translations until they are updated. The order
// matters too, since propertyCaption finds a caption by its position. Each entry must remain a
// string literal, because its data is later passed on as a zero-terminated string.
const std::array<std::string_view, PropertyCount> PropertyCaptions = {
    QT_TRANSLATE_NOOP("PropertyCaptions", "Atomic number"),
    QT_TRANSLATE_NOOP("PropertyCaptions", "Symbol"),
    QT_TRANSLATE_NOOP("PropertyCaptions", "Name"),
    QT_TRANSLATE_NOOP("PropertyCaptions", "Avg. atomic mass"),
    QT_TRANSLATE_NOOP("PropertyCaptions", "Electronegativity"),
    QT_TRANSLATE_NOOP("PropertyCaptions", "Ionization energy"),
    QT_TRANSLATE_NOOP("PropertyCaptions", "Density"),
    QT_TRANSLATE_NOOP("PropertyCaptions", "Mass of most stable isotope"),
    QT_TRANSLATE_NOOP("PropertyCaptions", "No. of stable isotopes"),
    QT_TRANSLATE_NOOP("PropertyCaptions", "No. of isotopes"),
    QT_TRANSLATE_NOOP("PropertyCaptions", "Discoverer"),
    QT_TRANSLATE_NOOP("PropertyCaptions", "Half-life of most stable isotope"),
    QT_TRANSLATE_NOOP("PropertyCaptions", "Year of discovery"),
    QT_TRANSLATE_NOOP("PropertyCaptions", "Melting point"),
    QT_TRANSLATE_NOOP("PropertyCaptions", "Boiling point"),
    QT_TRANSLATE_NOOP("PropertyCaptions", "Earth crust content"),
};

// ELEMENT_TABLE_BEGIN
// Each text is stored exactly as the dialogs show it, already padded to its
// field's display width. Per entry: Symbol, Name, Mass, Electronegativity,
// IonizationEnergy, Density, IsotopeMass, StableIsotopes, Isotopes;
// Discoverer; HalfLife, Year, MeltingPoint, BoilingPoint; CrustContent.
const std::array<TElementRecord, ElementCount> ElementTable = {{
    // 1 HYDROGEN
    {"H", "HYDROGEN", "1.00794", "2.1", "1312", "0.00008987", "3  ", "2", "3 ",
     "H. Cavendish                                      ",
     "12.32 years              ", "1766        ", "-259.14", "-252.87 ",
     "0.9                       "},
    // 2 HELIUM
    {"He", "HELIUM", "4.002602", "-  ", "2372", "0.000178  ", "6  ", "2", "4 ",
     "P.J. Janssen, J.N. Lockyer                        ",
     "0.805 s                  ", "1868        ", "-272.2 ", "-268.93 ",
     "0.0000004                 "},
    // 3 LITHIUM
    {"Li", "LITHIUM", "6.941", "1.0", "520 ", "0.534     ", "8  ", "2", "5 ",
     "J.A. Arfvedson                                    ",
     "0.84 s                   ", "1817        ", "180.5  ", "1347    ",
     "0.002                     "},
    // 4 BERYLLIUM
    {"Be", "BERYLLIUM", "9.012182", "1.5", "899 ", "1.85      ", "10 ", "1", "6 ",
     "L.N. Vauquelin                                    ",
     "1510000 years            ", "1797        ", "1278   ", "2970    ",
     "0.0006                    "},
    // 5 BORON
    {"B", "BORON", "10.811", "2.0", "801 ", "2.34      ", "8  ", "2", "6 ",
     "J.L. Gay-Lussac, L.J. Thenard, H. Davy            ",
     "0.77 s                   ", "1808        ", "2300   ", "2550    ",
     "0.001                     "},
    // 6 CARBON
    {"C", "CARBON", "12.0115", "2.5", "1086", "2.27      ", "14 ", "2", "12",
     "-                                                 ",
     "5715 years               ", "ancient times", "3652   ", "-       ",
     "0.018                     "},
    // 7 NITROGEN
    {"N", "NITROGEN", "14.00674", "3.0", "1402", "0.0012506 ", "13 ", "2", "8 ",
     "D. Rutherford                                     ",
     "9.97 min                 ", "1772        ", "-209.9 ", "-195.8  ",
     "0.002                     "},
    // 8 OXYGEN
    {"O", "OXYGEN", "15.9994", "3.5", "1314", "0.001429  ", "15 ", "3", "8 ",
     "J. Priestley (C.W. Scheele)                       ",
     "122 s                    ", "1774        ", "-218.4 ", "-182.96 ",
     "46.6                      "},
    // 9 FLUORINE
    {"F", "FLUORINE", "18.9984032", "4.0", "1681", "0.001696  ", "18 ", "1", "6 ",
     "H. Moissan                                        ",
     "109.8 min                ", "1886        ", "-219.6 ", "-188.1  ",
     "0.065                     "},
    // 10 NEON
    {"Ne", "NEON", "20.1797", "-  ", "2081", "0.0009002 ", "24 ", "3", "8 ",
     "W. Ramsay, M.W. Travers                           ",
     "3.38 min                 ", "1898        ", "-248.7 ", "-246.05 ",
     "0.0000005                 "},
    // 11 SODIUM
    {"Na", "SODIUM", "22.989768", "0.9", "496 ", "0.971     ", "22 ", "1", "11",
     "H. Davy                                           ",
     "2.605 years              ", "1807        ", "97.8   ", "882.9   ",
     "2.83                      "},
    // 12 MAGNESIUM
    {"Mg", "MAGNESIUM", "24.3050", "1.2", "738 ", "1.738     ", "28 ", "3", "10",
     "H. Davy (J. Black)                                ",
     "20.9 h                   ", "1755        ", "650    ", "1090    ",
     "2.09                      "},
    // 13 ALUMINUM
    {"Al", "ALUMINUM", "26.981539", "1.5", "578 ", "2.70      ", "26 ", "1", "9 ",
     "H.C. Oersted                                      ",
     "720000 years             ", "1825        ", "660.4  ", "2467    ",
     "8.13                      "},
    // 14 SILICON
    {"Si", "SILICON", "28.0855", "1,8", "787 ", "2.33      ", "32 ", "3", "14",
     "J.J. Berzelius                                    ",
     "179 years                ", "1823        ", "1410   ", "2355    ",
     "27                        "},
    // 15 PHOSPHORUS
    {"P", "PHOSPHORUS", "30.973762", "2.1", "1012", "1.82      ", "33 ", "1", "10",
     "H. Brand                                          ",
     "25.3 days                ", "1669        ", "44.1   ", "280     ",
     "0.105                     "},
    // 16 SULFUR
    {"S", "SULFUR", "32.066", "2.5", "1000", "2.07      ", "35 ", "4", "10",
     "-                                                 ",
     "87.4 days                ", "ancient times", "112.8  ", "444.7   ",
     "0.026                     "},
    // 17 CHLORINE
    {"Cl", "CHLORINE", "35.4527", "3.0", "1251", "0.003214  ", "36 ", "2", "11",
     "C.W. Scheele                                      ",
     "301000 years             ", "1774        ", "-101   ", "-34.6   ",
     "0.013                     "},
    // 18 ARGON
    {"Ar", "ARGON", "39.948", "-  ", "1521", "0.0017824 ", "39 ", "3", "13",
     "W. Ramsay, J.W. Rayleigh                          ",
     "269 years                ", "1894        ", "-189.2 ", "-185.7  ",
     "0.0004                    "},
    // 19 POTASSIUM
    {"K", "POTASSIUM", "39.0983", "0.8", "419 ", "0.862     ", "40 ", "2", "16",
     "H. Davy                                           ",
     "1280000000 years         ", "1807        ", "63.7   ", "774     ",
     "2.59                      "},
    // 20 CALCIUM
    {"Ca", "CALCIUM", "40.078", "1.0", "590 ", "1.55      ", "41 ", "6", "14",
     "H. Davy                                           ",
     "103000 years             ", "1808        ", "839    ", "1484    ",
     "3.63                      "},
    // 21 SKANDIUM
    {"Sc", "SKANDIUM", "44.955910", "1.3", "631 ", "2.99      ", "46 ", "1", "13",
     "L.F. Nilson                                       ",
     "83.8 days                ", "1879        ", "1539   ", "2832    ",
     "0.0022                    "},
    // 22 TITANIUM
    {"Ti", "TITANIUM", "47.88", "1.5", "658 ", "4.51      ", "44 ", "5", "12",
     "W. Gregor                                         ",
     "47 years                 ", "1791        ", "1660   ", "3287    ",
     "0.44                      "},
    // 23 VANADIUM
    {"V", "VANADIUM", "50.9415", "1.6", "650 ", "6.11      ", "50 ", "1", "9 ",
     "N.G. Sefstrom                                     ",
     "120000000000000000 years ", "1830        ", "1890   ", "3380    ",
     "0.0135                    "},
    // 24 CHROMIUM
    {"Cr", "CHROMIUM", "51.9961", "1.6", "653 ", "7.19      ", "-  ", "4", "11",
     "L.N. Vauquelin                                    ",
     "-                        ", "1797        ", "1857   ", "2672    ",
     "0.01                      "},
    // 25 MANGANESE
    {"Mn", "MANGANESE", "54.93805", "1.5", "717 ", "7.43      ", "-  ", "1", "11",
     "J.G. Gahn                                         ",
     "-                        ", "1774        ", "1244   ", "1962    ",
     "0.095                     "},
    // 26 IRON
    {"Fe", "IRON", "55.847", "1.9", "761 ", "7.87      ", "-  ", "4", "15",
     "-                                                 ",
     "-                        ", "ancient times", "1535   ", "2750    ",
     "6.14                      "},
    // 27 COBALT
    {"Co", "COBALT", "58.93320", "1.9", "758 ", "8.9       ", "60 ", "1", "13",
     "G. Brandt                                         ",
     "5.271 years              ", "1735        ", "1495   ", "2870    ",
     "0.0025                    "},
    // 28 NICKEL
    {"Ni", "NICKEL", "58.69", "1.9", "737 ", "8.90      ", "59 ", "5", "14",
     "A.F. Cronstedt                                    ",
     "76000 years              ", "1751        ", "1453   ", "2732    ",
     "0.0075                    "},
    // 29 COPPER
    {"Cu", "COPPER", "63.546", "1.9", "745 ", "8.96      ", "-  ", "2", "11",
     "-                                                 ",
     "-                        ", "ancient times", "1083   ", "2567    ",
     "0.0055                    "},
    // 30 ZINC
    {"Zn", "ZINC", "65.39", "1.6", "906 ", "7.13      ", "65 ", "5", "15",
     "-                                                 ",
     "244 days                 ", "ancient times", "419.6  ", "907     ",
     "0.007                     "},
    // 31 GALLIUM
    {"Ga", "GALLIUM", "69.723", "1.6", "579 ", "5.91      ", "67 ", "2", "14",
     "P.E. Lecoq de Boisbaudran                         ",
     "78.3 h                   ", "1875        ", "29.8   ", "2403    ",
     "0.0015                    "},
    // 32 GERMANIUM
    {"Ge", "GERMANIUM", "72.61", "1.8", "762 ", "5.32      ", "68 ", "5", "15",
     "C.A. Winkler                                      ",
     "271 days                 ", "1886        ", "937.4  ", "2830    ",
     "0.00015                   "},
    // 33 ARSENIC
    {"As", "ARSENIC", "74.92159", "2.0", "947 ", "5.72      ", "73 ", "1", "14",
     "-                                                 ",
     "80.3 days                ", "13th century", "817    ", "613     ",
     "0.00018                   "},
    // 34 SELENIUM
    {"Se", "SELENIUM", "78.96", "2.4", "941 ", "4.8       ", "82 ", "6", "24",
     "J.J. Berzelius                                    ",
     "140000000000000000000 yrs", "1817        ", "217    ", "684.9   ",
     "0.000005                  "},
    // 35 BROMINE
    {"Br", "BROMINE", "79.904", "2.8", "1140", "3.12      ", "77 ", "2", "17",
     "A.J. Balard                                       ",
     "57 h                     ", "1826        ", "-7.2   ", "58.78   ",
     "0.00025                   "},
    // 36 KRYPTON
    {"Kr", "KRYPTON", "83.80", "-  ", "1351", "0.003708  ", "81 ", "6", "23",
     "W. Ramsay, M.W. Travers                           ",
     "210000 years             ", "1898        ", "-156.6 ", "-152.3  ",
     "0.00000001                "},
    // 37 RUBIDIUM
    {"Rb", "RUBIDIUM", "85.4678", "0.8", "403 ", "1.532     ", "87 ", "1", "20",
     "R.W. Bunsen, G.R. Kirchhoff                       ",
     "48800000000 years        ", "1861        ", "38.9   ", "688     ",
     "0.009                     "},
    // 38 STRONTIUM
    {"Sr", "STRONTIUM", "87.62", "1.0", "550 ", "2.54      ", "90 ", "4", "18",
     "A. Crawford                                       ",
     "29.1 years               ", "1790        ", "769    ", "1384    ",
     "0.0375                    "},
    // 39 YTTRIUM
    {"Y", "YTTRIUM", "88.90585", "1.2", "616 ", "4.47      ", "88 ", "1", "19",
     "J. Gadolin                                        ",
     "106.6 days               ", "1794        ", "1523   ", "3337    ",
     "0.0033                    "},
    // 40 ZIRCONIUM
    {"Zr", "ZIRCONIUM", "91.224", "1.4", "660 ", "6.51      ", "93 ", "5", "20",
     "M.H. Klaproth                                     ",
     "1530000 years            ", "1789        ", "1852   ", "4377    ",
     "0.0165                    "},
    // 41 NIOBIUM
    {"Nb", "NIOBIUM", "92.90638", "1.6", "664 ", "8.57      ", "-  ", "1", "21",
     "C. Hatchett                                       ",
     "-                        ", "1801        ", "2468   ", "4742    ",
     "0.002                     "},
    // 42 MOLYBDENUM
    {"Mo", "MOLYBDENUM", "95.94", "1.8", "685 ", "10.2      ", "93 ", "7", "20",
     "C.W. Scheele                                      ",
     "3500 years               ", "1778        ", "2617   ", "4612    ",
     "0.00015                   "},
    // 43 TECHNETIUM
    {"Tc", "TECHNETIUM", "98.9063", "1.9", "702 ", "11.5      ", "98 ", "0", "20",
     "C. Perrier, E. Segre                              ",
     "4200000 years            ", "1937        ", "2172   ", "4877    ",
     "0.0000000000000001        "},
    // 44 RUTHENIUM
    {"Ru", "RUTHENIUM", "101.07", "2.2", "711 ", "12.37     ", "-  ", "7", "16",
     "K.K. Klaus                                        ",
     "-                        ", "1844        ", "2310   ", "3900    ",
     "0.0000001                 "},
    // 45 RHODIUM
    {"Rh", "RHODIUM", "102.90550", "2.2", "720 ", "12.41     ", "101", "1", "18",
     "W.H. Wollaston                                    ",
     "3.3 years                ", "1803        ", "1966   ", "3727    ",
     "0.0000001                 "},
    // 46 PALLADIUM
    {"Pd", "PALLADIUM", "106.42", "2.2", "805 ", "12.02     ", "-  ", "6", "21",
     "W.H. Wollaston                                    ",
     "-                        ", "1803        ", "1552   ", "3140    ",
     "0.0000015                 "},
    // 47 SILVER
    {"Ag", "SILVER", "107.8682", "1.9", "731 ", "10.5      ", "105", "2", "25",
     "-                                                 ",
     "41.3 days                ", "ancient times", "961.9  ", "2212    ",
     "0.0000075                 "},
    // 48 CADMIUM
    {"Cd", "CADMIUM", "112.411", "1.7", "868 ", "8.65      ", "109", "8", "22",
     "F. Stromeyer                                      ",
     "462 days                 ", "1817        ", "320.9  ", "765     ",
     "0.000015                  "},
    // 49 INDIUM
    {"In", "INDIUM", "114.82", "1.7", "558 ", "7.31      ", "115", "1", "34",
     "F. Reich, H.T. Richter                            ",
     "441000000000000 years    ", "1863        ", "156.6  ", "2080    ",
     "0.000025                  "},
    // 50 TIN
    {"Sn", "TIN", "118.71", "1.8", "709 ", "7.28      ", "-  ", "10", "32",
     "-                                                 ",
     "-                        ", "18th cen. BC", "231.9  ", "2270    ",
     "0.00021                   "},
    // 51 ANTIMONY
    {"Sb", "ANTIMONY", "121.757", "1.9", "834 ", "6.69      ", "125", "2", "29",
     "-                                                 ",
     "2.76 years               ", "ancient times", "630.7  ", "1750    ",
     "0.00002                   "},
    // 52 TELLURIUM
    {"Te", "TELLURIUM", "127.60", "2.1", "869 ", "6.24      ", "123", "7", "29",
     "F.J. Mueller von Reichenstein                     ",
     "13000000000000 years     ", "1782        ", "449.5  ", "989.8   ",
     "0.0000001                 "},
    // 53 IODINE
    {"I", "IODINE", "126.90447", "2.5", "1008", "4.93      ", "129", "1", "24",
     "B. Courtois                                       ",
     "15700000 years           ", "1811        ", "113.5  ", "184.4   ",
     "0.000045                  "},
    // 54 XENON
    {"Xe", "XENON", "131.29", "-  ", "1170", "0.00588   ", "127", "9", "30",
     "W. Ramsay, M.W. Travers                           ",
     "36.4 days                ", "1898        ", "-111.9 ", "-107.1  ",
     "0.000000002               "},
    // 55 CESIUM
    {"Cs", "CESIUM", "132.90543", "0.7", "376 ", "1.873     ", "135", "1", "32",
     "R.W. Bunsen, G.R. Kirchhoff                       ",
     "2300000 years            ", "1860        ", "28.4   ", "678.4   ",
     "0.0003                    "},
    // 56 BARIUM
    {"Ba", "BARIUM", "137.327", "0.9", "503 ", "3.5       ", "133", "7", "25",
     "H. Davy                                           ",
     "10.5 years               ", "1808        ", "725    ", "1640    ",
     "0.0425                    "},
    // 57 LANTHANUM
    {"La", "LANTHANUM", "138.9055", "1.1", "538 ", "6.15      ", "138", "1", "19",
     "C.G. Mosander                                     ",
     "105000000000 years       ", "1839        ", "920    ", "3454    ",
     "0.0039                    "},
    // 58 CERIUM
    {"Ce", "CERIUM", "140.115", "1.1", "528 ", "6.77      ", "-  ", "4", "19",
     "J.J. Berzelius, W. Hisinger, M.H. Klaproth        ",
     "-                        ", "1803        ", "798    ", "3257    ",
     "0.0066                    "},
    // 59 PRASEODYMIUM
    {"Pr", "PRASEODYMIUM", "140.90765", "1.1", "523 ", "6.77      ", "143", "1", "14",
     "C. Auer von Welsbach                              ",
     "13.57 days               ", "1885        ", "931    ", "3212    ",
     "0.00092                   "},
    // 60 NEODYMIUM
    {"Nd", "NEODYMIUM", "144.24", "1.2", "530 ", "7         ", "144", "6", "14",
     "C. Auer von Welsbach                              ",
     "2100000000000000 years   ", "1885        ", "1010   ", "3127    ",
     "0.0042                    "},
    // 61 PROMETHIUM
    {"Pm", "PROMETHIUM", "144.9127", "1.2", "536 ", "7.22      ", "145", "0", "14",
     "J.A. Marinsky, L.E. Glendenin, C.D. Coryell       ",
     "17.7 years               ", "1945        ", "1080   ", "2460    ",
     "0.0000000000000000001     "},
    // 62 SAMARIUM
    {"Sm", "SAMARIUM", "150.36", "1.2", "543 ", "7.52      ", "147", "5", "17",
     "P.E. Lecoq de Boisbaudran                         ",
     "106000000000 years       ", "1879        ", "1072   ", "1778    ",
     "0.0007                    "},
    // 63 EUROPIUM
    {"Eu", "EUROPIUM", "151.965", "1.2", "547 ", "5.24      ", "-  ", "2", "21",
     "E.A. Demarcay                                     ",
     "-                        ", "1901        ", "822    ", "1597    ",
     "0.0002                    "},
    // 64 GADOLINIUM
    {"Gd", "GADOLINIUM", "157.25", "1.1", "592 ", "7.90      ", "152", "6", "17",
     "J.C.G. de Marignac                                ",
     "108000000000000 years    ", "1880        ", "1311   ", "3233    ",
     "0.00062                   "},
    // 65 TERBIUM
    {"Tb", "TERBIUM", "158.92534", "1.2", "564 ", "8.23      ", "158", "1", "21",
     "C.G. Mosander                                     ",
     "180 years                ", "1843        ", "1360   ", "3041    ",
     "0.00012                   "},
    // 66 DYSPROSIUM
    {"Dy", "DYSPROSIUM", "162.50", "1.2", "572 ", "8.55      ", "154", "7", "21",
     "P.E. Lecoq de Boisbaudran                         ",
     "3000000 years            ", "1886        ", "1412   ", "2562    ",
     "0.00052                   "},
    // 67 HOLMIUM
    {"Ho", "HOLMIUM", "164.93032", "1.2", "581 ", "8.80      ", "163", "1", "29",
     "J.L. Soret, M. Delafontaine, P.T. Cleve           ",
     "4570 years               ", "1878        ", "1470   ", "2720    ",
     "0.00013                   "},
    // 68 ERBIUM
    {"Er", "ERBIUM", "167.26", "1.2", "589 ", "9.07      ", "169", "6", "21",
     "C.G. Mosander                                     ",
     "225.6 h                  ", "1843        ", "1522   ", "2510    ",
     "0.00035                   "},
    // 69 THULIUM
    {"Tm", "THULIUM", "168.93421", "1.2", "597 ", "9.32      ", "171", "1", "17",
     "P.T. Cleve                                        ",
     "1.92 years               ", "1879        ", "1545   ", "1727    ",
     "0.000052                  "},
    // 70 YTTERBIUM
    {"Yb", "YTTERBIUM", "173.04", "1.1", "603 ", "6.90      ", "-  ", "7", "16",
     "J.C.G. de Marignac                                ",
     "-                        ", "1878        ", "824    ", "1193    ",
     "0.0003                    "},
    // 71 LUTETIUM
    {"Lu", "LUTETIUM", "174.967", "1.2", "524 ", "9.84      ", "176", "1", "22",
     "G. Urbain, C. Auer von Welsbach                   ",
     "37800000000 years        ", "1907        ", "1656   ", "3315    ",
     "0.00008                   "},
    // 72 HAFNIUM
    {"Hf", "HAFNIUM", "178.49", "1.3", "654 ", "13.31     ", "174", "5", "17",
     "D. Coster, G. von Hevesy                          ",
     "2000000000000000 years   ", "1923        ", "2227   ", "4602    ",
     "0.0003                    "},
    // 73 TANTALUM
    {"Ta", "TANTALUM", "180.9479", "1.5", "761 ", "16.65     ", "179", "1", "19",
     "A.G. Ekeberg                                      ",
     "1.82 years               ", "1802        ", "2996   ", "5425    ",
     "0.0002                    "},
    // 74 TUNGSTEN
    {"W", "TUNGSTEN", "183.85", "1.7", "770 ", "19.3      ", "181", "5", "22",
     "J.J. Elhuyar, F. Elhuyar                          ",
     "121 days                 ", "1783        ", "3410   ", "5660    ",
     "0.00015                   "},
    // 75 RHENIUM
    {"Re", "RHENIUM", "186.207", "1.9", "760 ", "21        ", "187", "1", "21",
     "W. Noddack, I. Tacke, O. Berg                     ",
     "43500000000 years        ", "1925        ", "3180   ", "5627    ",
     "0.00000007                "},
    // 76 OSMIUM
    {"Os", "OSMIUM", "190.2", "2.2", "840 ", "22.6      ", "186", "6", "19",
     "S. Tennant                                        ",
     "2000000000000000 years   ", "1803        ", "3045   ", "5027    ",
     "0.0000002                 "},
    // 77 IRIDIUM
    {"Ir", "IRIDIUM", "192.22", "2.2", "880 ", "22.5      ", "192", "2", "25",
     "S. Tennant                                        ",
     "73.83 days               ", "1803        ", "2410   ", "4130    ",
     "0.0000001                 "},
    // 78 PLATINUM
    {"Pt", "PLATINUM", "195.08", "2.2", "870 ", "21.45     ", "190", "5", "32",
     "A. de Ulloa                                       ",
     "650000000000 years       ", "1735        ", "1772   ", "3827    ",
     "0.000001                  "},
    // 79 GOLD
    {"Au", "GOLD", "196.96654", "2.4", "890 ", "19.32     ", "-  ", "1", "21",
     "-                                                 ",
     "-                        ", "ancient times", "1064.4 ", "2807    ",
     "0.0000004                 "},
    // 80 MERCURY
    {"Hg", "MERCURY", "200.59", "1.9", "1007", "13.55     ", "-  ", "7", "26",
     "-                                                 ",
     "-                        ", "ancient times", "-38.87 ", "356.58  ",
     "0.000008                  "},
    // 81 THALLIUM
    {"Tl", "THALLIUM", "204.3833", "1.8", "589 ", "11.85     ", "-  ", "2", "28",
     "W. Crookes                                        ",
     "-                        ", "1861        ", "303.5  ", "1457    ",
     "0.000085                  "},
    // 82 LEAD
    {"Pb", "LEAD", "207.2", "1.8", "716 ", "11.34     ", "-  ", "4", "29",
     "-                                                 ",
     "-                        ", "ancient times", "327.5  ", "1740    ",
     "0.0014                    "},
    // 83 BISMUTH
    {"Bi", "BISMUTH", "208.98037", "1.9", "703 ", "9.8       ", "-  ", "1", "19",
     "-                                                 ",
     "-                        ", "15th century", "271.3  ", "1560    ",
     "0.0000085                 "},
    // 84 POLONIUM
    {"Po", "POLONIUM", "208.9824", "2.0", "812 ", "9.4       ", "209", "0", "27",
     "M. Curie, P. Curie                                ",
     "102 years                ", "1898        ", "254    ", "962     ",
     "0.00000000000002          "},
    // 85 ASTATINE
    {"At", "ASTATINE", "209.987", "2.2", "926 ", "-         ", "210", "0", "29",
     "D.R. Corson, K.R. MacKenzie, E. Segre             ",
     "8.3 h                    ", "1940        ", "-      ", "337     ",
     "0.000000000000000000000001"},
    // 86 RADON
    {"Rn", "RADON", "222.0176", "-  ", "1037", "0.00973   ", "222", "0", "20",
     "F.E. Dorn                                         ",
     "91.8 h                   ", "1900        ", "-71    ", "-61.8   ",
     "0.00000000000000004       "},
    // 87 FRANCIUM
    {"Fr", "FRANCIUM", "223.0197", "0.7", "380 ", "-         ", "223", "0", "21",
     "M. Perey                                          ",
     "21.8 min                 ", "1939        ", "-      ", "-       ",
     "0.0000000000000000001     "},
    // 88 RADIUM
    {"Ra", "RADIUM", "226.0254", "0.9", "509 ", "5.0       ", "226", "0", "16",
     "M. Curie, P. Curie                                ",
     "1600 years               ", "1898        ", "700    ", "1140    ",
     "0.0000000001              "},
    // 89 ACTINIUM
    {"Ac", "ACTINIUM", "227.0278", "1.1", "499 ", "10.07     ", "227", "0", "11",
     "A. Debierne                                       ",
     "21.77 years              ", "1899        ", "1050   ", "3200    ",
     "0.000000000000055         "},
    // 90 THORIUM
    {"Th", "THORIUM", "232.0381", "1.3", "587 ", "11.72     ", "232", "0", "12",
     "J.J. Berzelius                                    ",
     "14050000000 years        ", "1828        ", "1750   ", "4790    ",
     "0.0012                    "},
    // 91 PROTACTINIUM
    {"Pa", "PROTACTINIUM", "231.03588", "1.5", "568 ", "15.37     ", "231", "0", "14",
     "O. Hahn, L. Meitner                               ",
     "32760 years              ", "1917        ", "1554   ", "4027    ",
     "0.00000000014             "},
    // 92 URANIUM
    {"U", "URANIUM", "238.0289", "1.7", "598 ", "18.95     ", "238", "0", "14",
     "M.H. Klaproth                                     ",
     "4468000000 years         ", "1789        ", "1132.3 ", "3818    ",
     "0.00027                   "},
    // 93 NEPTUNIUM
    {"Np", "NEPTUNIUM", "237.0482", "-  ", "605 ", "20.45     ", "237", "0", "12",
     "E.M. McMillan, P.H. Abelson                       ",
     "2140000 years            ", "1940        ", "640    ", "3902    ",
     "0.0000000000000004        "},
    // 94 PLUTONIUM
    {"Pu", "PLUTONIUM", "244.0642", "-  ", "585 ", "19.84     ", "244", "0", "15",
     "G.T. Seaborg, A.C. Wahl, J.W. Kennedy             ",
     "82000000 years           ", "1940        ", "641    ", "3232    ",
     "0.00000000000000001       "},
    // 95 AMERICIUM
    {"Am", "AMERICIUM", "243.0614", "-  ", "578 ", "13.67     ", "243", "0", "11",
     "G.T. Seaborg, R.A. James, L.O. Morgan, A. Ghiorso ",
     "7370 years               ", "1944        ", "994    ", "2607    ",
     "0                         "},
    // 96 CURIUM
    {"Cm", "CURIUM", "247.0703", "-  ", "581 ", "13.51     ", "247", "0", "13",
     "G.T. Seaborg, R.A. James, A. Ghiorso and others   ",
     "15600000 years           ", "1944        ", "1340   ", "3110    ",
     "0                         "},
    // 97 BERKELLUM
    {"Bk", "BERKELLUM", "247.0703", "-  ", "601 ", "14.79     ", "247", "0", "8 ",
     "S.G. Thompson, A. Ghiorso, G.T. Seaborg           ",
     "1380 years               ", "1949        ", "986    ", "2627    ",
     "0                         "},
    // 98 CALIFORNIUM
    {"Cf", "CALIFORNIUM", "251.0796", "-  ", "608 ", "15.1      ", "251", "0", "16",
     "S.G. Thompson, K. Street, A. Ghiorso, G.T. Seaborg",
     "898 years                ", "1950        ", "900    ", "1470    ",
     "0                         "},
    // 99 EINSTEINIUM
    {"Es", "EINSTEINIUM", "252.083", "-  ", "619 ", "8.84      ", "252", "0", "14",
     "A. Ghiorso, S.G. Thompson, G.T. Seaborg           ",
     "471.7 days               ", "1952        ", "860    ", "996     ",
     "0                         "},
    // 100 FERMIUM
    {"Fm", "FERMIUM", "257.0951", "-  ", "-   ", "-         ", "257", "0", "17",
     "A. Ghiorso and others                             ",
     "100.5 days               ", "1952        ", "-      ", "-       ",
     "0                         "},
    // 101 MENDELEVIUM
    {"Md", "MENDELEVIUM", "258.10", "-  ", "-   ", "-         ", "258", "0", "12",
     "A. Ghiorso, B.G. Harvey, G.R. Choppin and others  ",
     "51.5 d                   ", "1955        ", "-      ", "-       ",
     "0                         "},
    // 102 NOBELLUM
    {"No", "NOBELLUM", "259.1009", "-  ", "-   ", "-         ", "259", "0", "9 ",
     "A. Ghiorso, T. Sikkeland and others               ",
     "58 min                   ", "1958        ", "-      ", "-       ",
     "0                         "},
    // 103 LAWRENCIUM
    {"Lr", "LAWRENCIUM", "262.11", "-  ", "-   ", "-         ", "260", "0", "7 ",
     "A. Ghiorso, T. Sikkeland, A.E. Larsh and others   ",
     "3 min                    ", "1961        ", "-      ", "-       ",
     "0                         "},
    // 104 UNNILQUADIUM
    {"Unq", "UNNILQUADIUM", "261.11", "-  ", "-   ", "-         ", "261", "0", "4 ",
     "Teams from Berkeley and Dubna                     ",
     "65 s                     ", "1964        ", "-      ", "-       ",
     "0                         "},
    // 105 UNNILPENTIUM
    {"Unp", "UNNILPENTIUM", "262.114", "-  ", "-   ", "-         ", "262", "0", "4 ",
     "Teams from Berkeley and Dubna                     ",
     "34 s                     ", "1967        ", "-      ", "-       ",
     "0                         "},
    // 106 UNNILHEXIUM
    {"Unh", "UNNILHEXIUM", "263.118", "-  ", "-   ", "-         ", "263", "0", "3 ",
     "Teams from Berkeley and Dubna                     ",
     "0.9 s                    ", "1974        ", "-      ", "-       ",
     "0                         "},
    // 107 UNNILSEPTIUM
    {"Uns", "UNNILSEPTIUM", "262.12", "-  ", "-   ", "-         ", "262", "0", "2 ",
     "Teams from Dubna                                  ",
     "0.102 s                  ", "1976        ", "-      ", "-       ",
     "0                         "},
    // 108 UNNILOCTIUM
    {"Uno", "UNNILOCTIUM", "265.13", "-  ", "-   ", "-         ", "265", "0", "3 ",
     "Teams from Darmstadt                              ",
     "0.0018 s                 ", "1984        ", "-      ", "-       ",
     "0                         "},
    // 109 UNNILENNIUM
    {"Une", "UNNILENNIUM", "266.14", "-  ", "-   ", "-         ", "266", "0", "1 ",
     "Teams from Darmstadt                              ",
     "0.0034 s                 ", "1982        ", "-      ", "-       ",
     "0                         "},
    // 110 UNUNNILIUM
    {"Uun", "UNUNNILIUM", "271", "-  ", "-   ", "-         ", "271", "0", "2 ",
     "Teams from Darmstadt                              ",
     "0.0011 s                 ", "1994        ", "-      ", "-       ",
     "0                         "},
    // 111 UNUNUNIUM
    {"Uuu", "UNUNUNIUM", "272", "-  ", "-   ", "-         ", "272", "0", "1 ",
     "Teams from Darmstadt                              ",
     "0.0015 s                 ", "1994        ", "-      ", "-       ",
     "0                         "},
    // 112 UNUNBIUM
    {"Uub", "UNUNBIUM", "277", "-  ", "-   ", "-         ", "277", "0", "1 ",
     "Teams from Darmstadt                              ",
     "0.00028 s                ", "1996        ", "-      ", "-       ",
     "0                         "},
}};
// ELEMENT_TABLE_END

const TElementRecord &elementRecord(int atomicNumber)
{
    // Atomic numbers start at 1, and keeping to the range is the caller's duty. Q_ASSERT stops a
    // debug build on a bad number but is compiled out of a release build, where the index below is
    // used as it comes. For 0 the subtraction gives -1, which turns into a huge unsigned index.
    Q_ASSERT(atomicNumber >= 1 && atomicNumber <= ElementCount);
    // The rows stand in order of atomic number without gaps, so 1 reads row 0 (HYDROGEN) and 26
    // reads row 25 (IRON). A row inserted or moved in the table would shift the elements after it.
    // The result refers to the constant table itself, so it costs no copy, and callers may keep
    // the reference after the call.
    return ElementTable[std::size_t(atomicNumber - 1)];
}

// Gives one property of one element as display text. It fetches the element's record, picks the
// field by property number and converts it with latin1; only the atomic number is made from the
// argument instead. The texts are not translated and keep their padding, so a caller that wants to
// compare, parse or join them has to trim them first. A property without a value usually comes
// back as a hyphen followed by spaces, not as an empty string.
QString propertyText(int atomicNumber, int property)
{
    // Property numbers count from 1, like atomic numbers, so 0 is not a valid property. In a
    // release build this check is gone, and a number without a case falls through to the empty
    // result at the end of the function.
    Q_ASSERT(property >= 1 && property <= PropertyCount);
    // The record is fetched before the property is looked at, so the range of the atomic number is
    // checked even when only the atomic number itself is asked for. Holding a reference is enough,
    // because the table outlives the call.
    const TElementRecord &r = elementRecord(atomicNumber);
    // The switch is on a plain int, so the compiler cannot warn when an enumerator has no case. A
    // new property therefore needs its own case here as well as a caption in PropertyCaptions and,
    // if its text is stored, a field in every record. Without the case its text would silently
    // come back empty.
    switch (property) {
    // The only text that is computed: the records hold no atomic number, as the row's position
    // already tells it. The result has plain digits without padding or group separators, so 8
    // gives "8" and 112 gives "112". Code that lines up columns must allow for one to three
    // characters.
    case Property::AtomicNumber: return QString::number(atomicNumber);
    // One to three characters without padding, such as "H", "He" and "Unq". The elements from 104
    // on carry three-letter symbols here, so a cell or label laid out for two letters would be too
    // narrow for them.
    case Property::Symbol: return latin1(r.Symbol);
    // Stored in capitals and without padding, from three characters for "TIN" to twelve for
    // "PRASEODYMIUM". The name bypasses the translators, so it reads the same whatever language
    // the captions are shown in.
    case Property::Name: return latin1(r.Name);
    // Not padded, and the number of decimals differs from element to element: "6.941",
    // "22.989768", "271". Trailing zeros are part of the text, as in "24.3050" for magnesium;
    // passing it through a floating-point number and back would drop them and change what is
    // shown.
    case Property::Mass: return latin1(r.Mass);
    // Three characters wide. Helium, neon, argon, krypton, xenon, radon and the elements from 93
    // on have no value and give "-  ", so a caller that needs a number has to deal with the hyphen
    // first.
    case Property::Electronegativity: return latin1(r.Electronegativity);
    // Whole numbers in a field four characters wide: hydrogen's "1312" fills it, while lithium's
    // "520 " ends in a space. From element 100 on there is no value and the text is a hyphen with
    // three spaces.
    case Property::IonizationEnergy: return latin1(r.IonizationEnergy);
    // Ten characters wide, which hydrogen's "0.00008987" fills exactly; rhenium's "21        " is
    // mostly padding. Small values are written out in full, without an exponent. Astatine,
    // francium and the elements from 100 on show a hyphen.
    case Property::Density: return latin1(r.Density);
    // Belongs together with the half-life and describes a radioactive isotope, even where the
    // element has stable ones: hydrogen gives "3  " next to 12.32 years, which is tritium,
    // although its count of stable isotopes is 2. Where this field is a hyphen, as for iron or
    // gold, the half-life is a hyphen too, so the two should be changed together.
    case Property::IsotopeMass: return latin1(r.IsotopeMass);
    // Here "0" is a real value, meaning that the element has no stable isotope, as for technetium,
    // promethium and everything from polonium on. This field is not padded: tin's "10" is the one
    // text of two characters, and the others have one. A display that relies on equal widths has
    // to allow for that.
    case Property::StableIsotopes: return latin1(r.StableIsotopes);
    // Two characters wide, so counts below ten end in a space: hydrogen gives "3 " and carbon
    // "12". A comparison with an unpadded "3" would fail unless the text is trimmed first.
    case Property::Isotopes: return latin1(r.Isotopes);
    // The widest field, with fifty characters; californium's list of names uses all of them, so a
    // longer entry would need a wider field and new padding in every row. The text is free-form:
    // it may hold one name, several separated by commas, a name in parentheses, or a group such as
    // "Teams from Darmstadt". A hyphen stands where no discoverer is given, as for iron and gold.
    case Property::Discoverer: return latin1(r.Discoverer);
    // Twenty-five characters holding a number and its unit. The unit changes from row to row, from
    // seconds through minutes, hours and days to years, so two of these texts cannot be compared
    // by their leading numbers: helium's "0.805 s" is far shorter than hydrogen's "12.32 years".
    // Long values are written out digit by digit. Selenium's has 21 digits and ends in "yrs",
    // which brings it to exactly 25 characters where "years" would make 27.
    case Property::HalfLife: return latin1(r.HalfLife);
    // Not always a year: arsenic has "13th century", tin "18th cen. BC", and iron "ancient times".
    // Code that sorts or calculates by this text must expect words as well as digits. Four-digit
    // years are padded to twelve characters, whereas "ancient times" takes thirteen.
    case Property::Year: return latin1(r.Year);
    // Seven characters wide, as in hydrogen's "-259.14". A leading hyphen alone does not mean that
    // the value is missing, because it is also the minus sign: bromine's "-7.2   " is a
    // temperature, while astatine's "-      " has no value. To tell them apart, look at what
    // follows the hyphen, or trim the text and compare it with "-".
    case Property::MeltingPoint: return latin1(r.MeltingPoint);
    // Eight characters wide, with the same double use of the hyphen as the melting point. Either
    // of the two may be present without the other: carbon has a melting point but no boiling
    // point, and astatine the reverse. Nor is this always the higher one, since arsenic has 613
    // here against 817 for melting, so the pair cannot be treated as an ordered range.
    case Property::BoilingPoint: return latin1(r.BoilingPoint);
    // Twenty-six characters, wide enough for astatine's value with its 24 decimals. Small amounts
    // are written out in full, so rows can be compared by eye without reading exponents. Here a
    // missing amount is not marked with a hyphen: the elements from 95 on show "0", padded like
    // the others.
    case Property::CrustContent: return latin1(r.CrustContent);
    }
    // Reached only when the property number matches no case. The result is a null QString, for
    // which isEmpty() is true. That sets it apart from a property that exists but has no value,
    // since the table stores a hyphen for those.
    return {};
}

// Gathers the texts of one element so that a caller can fill a whole view with a single call. Each
// text is exactly what propertyText returns for that property, padding included, and is placed at
// propertyIndex of its number. Readers must use the same conversion, not the property number
// itself. Every call converts the texts afresh, so code that needs only one property is better
// served by propertyText.
TByProperty<QString> propertyTexts(int atomicNumber)
{
    // A local collection for this call alone: nothing is cached or shared between elements, so
    // asking for another element cannot alter texts handed out earlier.
    TByProperty<QString> texts;
    // Runs over property numbers, not array positions, which is why it starts at 1 and includes
    // PropertyCount. Starting at 0 would trip the assertion in propertyText, and stopping one
    // short would leave the last property, the highest number, without its text. propertyIndex
    // turns each number into the position to store at.
    for (int k = 1; k <= PropertyCount; ++k)
        texts[propertyIndex(k)] = propertyText(atomicNumber, k);
    // Returned by value, so the caller owns the texts and may trim or change them without
    // affecting the element table.
    return texts;
}

// Gives the label of a property, whatever the element. The translation is looked up on each call,
// so the result follows the translators installed at that moment; a caption kept from before a
// change of language stays in the old one and has to be fetched again. When no translator knows
// the text, Qt hands back the English source, so a label is shown in either case.
QString propertyCaption(int property)
{
    // The same range as in propertyText, but here there is no empty result to fall back on: the
    // number goes straight into an array index. The caller must therefore pass a valid property in
    // release builds too, where this check is compiled out.
    Q_ASSERT(property >= 1 && property <= PropertyCount);
    // Interface text, unlike the element data: shown in the user's language.
    return QCoreApplication::translate("PropertyCaptions", PropertyCaptions[propertyIndex(property)].data());
}
