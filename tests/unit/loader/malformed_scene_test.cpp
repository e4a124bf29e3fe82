// Scenes the loader must refuse: no world, and one line that says which file, where in
// it and what is wrong, so a level author can fix it without a debugger.
#include <ostream>

#include "tests/unit/loader/loader_fixture.h"

namespace pz::test {
namespace {

// Table-driven checks of the loader's refusals. Each BadScene row pairs one faulty scene with the
// start of the message it must give and a fragment of the rest, and a single parameterised test
// body judges all rows alike. The suites below group the rows by kind of fault; PROBE and CLIPS
// wrap a few JSON keys in a whole scene, so that the path in the message is known beforehand. Rows
// don't depend on each other: the LoaderTest fixture gives each its own folder and deletes it
// afterwards. A new case is normally just a new row.
struct BadScene {
  // Used by caseName as the last part of the test's name, for example
  // Numbers/RefusesScene.WithOneMessageNamingFilePathAndFault/HugePosition. GoogleTest therefore
  // needs it unique within its suite and made of letters, digits or underscores, with no spaces or
  // dashes.
  const char* name;
  const char* scene;  // the text of level.json
  // Compared as a plain prefix. With a closing ": " the path must end exactly there; without it,
  // as in "level.json: /templates/t", the message may go on to a deeper path. The file is the one
  // holding the fault, so rows about includes may begin with the included file's name.
  const char* where;  // how the message must begin: file and JSON path (or line:col)
  // Kept to a few telling words, such as "duplicate id a", so the rest of the message can be
  // reworded without touching the row.
  const char* what;   // a piece the rest of the message must hold
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadScene. Without it the parameter would be printed as raw bytes, which here are four pointers:
// unreadable, and liable to differ from run to run.
void PrintTo(const BadScene& c, std::ostream* os) {
  *os << c.name;
}

// LoaderTest already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base and make the fixture ambiguous.
class RefusesScene : public LoaderTest, public testing::WithParamInterface<BadScene> {};

// Runs once for each row of each suite instantiated below. The helper files are written for every
// row, whether its scene includes them or not, which keeps the rows down to plain data. The checks
// are EXPECTs, so a wrong message shows all its mismatches in one run.
TEST_P(RefusesScene, WithOneMessageNamingFilePathAndFault) {
  const BadScene& c = GetParam();
  // Files other scenes include, and one outside the scene folder that must stay unread.
  write("part.json", R"({"objects": [{"id": "piece"}]})");
  write("broken.json", "{\n  \"objects\": [\n    {\"id\": \"x\"\n  ]\n}");
  // Well-formed JSON whose only fault is the class name. It shows that a fault found after parsing
  // is also blamed on the included file, with a path counted from that file's own root.
  write("bad_part.json", R"({"objects": [{"id": "q", "components": [{"class": "Nope"}]}]})");
  // Clashes with the template "piece" that the TemplateDefinedTwice row defines in level.json. The
  // message is expected to point at this second definition, not the first.
  write("more_templates.json", R"({"templates": {"piece": {}}})");
  // write() resolves the name against the scenes folder, so this lands one level up, still inside
  // the fixture's own folder and removed with it. Because the file really exists, the rows that
  // reach for it can't pass merely because nothing was found there; they must be refused for
  // leaving the folder.
  write("../outside.json", R"({"objects": [{"id": "stolen"}]})");

  // Adds the scene's text to any failure below, since the printed parameter shows only the row's
  // name.
  SCOPED_TRACE(c.scene);
  // The scene is handed over as text and never written to disk; the "level.json" in the expected
  // messages is the name load() passes along with it. Only included files come from the folder
  // filled above.
  SceneLoadResult r = load(c.scene);
  // A refused scene must not leave a half-built world behind for a caller to use by mistake.
  EXPECT_EQ(r.world, nullptr);
  const std::string& e = r.error;
  // With a start position of 0, rfind can match only at the very beginning, so it returns 0 for a
  // message that starts with the expected place and npos for any other.
  EXPECT_EQ(e.rfind(c.where, 0), 0u) << "message: " << e;
  // The search starts behind the prefix so that the place can't stand in for the explanation. In
  // ParentWithoutHash the fragment is just "a", which "parent" in the path would already satisfy.
  // If the message is shorter than the prefix, find returns npos and the check fails without
  // throwing.
  EXPECT_NE(e.find(c.what, std::string(c.where).size()), std::string::npos) << "message: " << e;
  // Holds even when the scene itself spans lines or has a line break inside a key; such characters
  // have to be escaped before they reach the message.
  EXPECT_EQ(e.find('\n'), std::string::npos) << "message: " << e;
}

// Passed as the last argument of each instantiation. Without it GoogleTest would number the rows,
// and inserting one would rename all those after it.
std::string caseName(const testing::TestParamInfo<BadScene>& i) {
  return i.param.name;
}

// Box2D and the renderer assert on inf and overflow their sums on huge values.
INSTANTIATE_TEST_SUITE_P(
    Numbers, RefusesScene,
    testing::Values(
        BadScene{"HugePosition", R"({"objects": [{"id": "a", "pos": [1e39, 0]}]})",
                 "level.json: /objects/0/pos/0: ", "between -100000 and 100000, found 1e+39"},
        BadScene{"InfinitePosition", R"({"objects": [{"id": "a", "pos": [0, 1e400, 0]}]})",
                 "level.json: ", "number overflow parsing '1e400'"},
        BadScene{"HugeScale", R"({"objects": [{"id": "a", "scale": 5e3}]})",
                 "level.json: /objects/0/scale: ", "between -1000 and 1000"},
        BadScene{"HugeRotation", R"({"objects": [{"id": "a", "rot": -1e39}]})",
                 "level.json: /objects/0/rot: ", "between"},
        BadScene{"HugeBodyRadius",
                 R"({"objects": [{"id": "a", "components": [{"class": "Body", "radius": 3e38}]}]})",
                 "level.json: /objects/0/components/0/radius: ", "between"},
        BadScene{"HugeVectorField",
                 R"({"objects": [{"id": "a", "components": [{"class": "LoaderProbe", "offset": [0, 2e5]}]}]})",
                 "level.json: /objects/0/components/0/offset/1: ", "between"},
        BadScene{"HugeInTemplateOverride",
                 R"({"templates": {"t": {"components": [{"class": "LoaderProbe"}]}},
                     "objects": [{"use": "t", "id": "i", "set": {"/LoaderProbe.speed": 1e300}}]})",
                 "level.json: /templates/t (as level.json: /objects/0)/components/0/speed: ", "between"}),
    caseName);

// Text that doesn't parse has no JSON path, so these rows expect line and column, both counted
// from 1. In TrailingComma the third line is four spaces and {"id": "a",} which puts the offending
// brace in column 16. CutShort ends with a line break, so its fault lies at 3:1, and an empty text
// fails at 1:1. Text that parses but has the wrong shape gets a path instead, or the bare file
// name when the root itself is wrong. The last two rows hold a real line break and a NUL in a key,
// which the path must show as \n and \0.
INSTANTIATE_TEST_SUITE_P(
    Syntax, RefusesScene,
    testing::Values(BadScene{"TrailingComma", "{\n  \"objects\": [\n    {\"id\": \"a\",}\n  ]\n}",
                             "level.json:3:16: ", "syntax error"},
                    BadScene{"MissingValue", "{\"objects\": [{\"id\": }]}",
                             "level.json:1:21: ", "syntax error"},
                    BadScene{"CutShort", "{\n\"objects\": [\n", "level.json:3:1: ", "syntax error"},
                    BadScene{"Empty", "", "level.json:1:1: ", "syntax error"},
                    BadScene{"NotAnObject", "[1, 2]", "level.json: ", "one JSON object"},
                    BadScene{"UnknownTopKey", R"({"scene": "a", "objets": []})",
                             "level.json: /objets: ", "unknown key"},
                    BadScene{"ObjectsNotAList", R"({"objects": {"id": "a"}})",
                             "level.json: /objects: ", "list"},
                    BadScene{"NewlineInAKey", R"({"objects": [{"id": "a", "bad\nkey": 1}]})",
                             "level.json: /objects/0/bad\\nkey: ", "unknown object key"},
                    BadScene{"NulInAKey", R"({"objects": [{"id": "a", "x\u0000y": 1}]})",
                             "level.json: /objects/0/x\\0y: ", "unknown object key"}),
    caseName);

// Misspelt names must be refused, not skipped, or a typo such as "cuont" would silently leave the
// field at its default. A wrong class is reported at its "class" key, while a missing one has no
// key to point at and is reported at the component. Indices in the path count from 0:
// FaultInAChild has its fault in the second component of the second child, hence
// /children/1/components/1.
INSTANTIATE_TEST_SUITE_P(
    Classes, RefusesScene,
    testing::Values(
        BadScene{"UnknownClass", R"({"objects": [{"id": "a", "components": [{"class": "Nope"}]}]})",
                 "level.json: /objects/0/components/0/class: ", "unknown class Nope"},
        BadScene{"ComponentWithoutClass",
                 R"({"objects": [{"id": "a", "components": [{"count": 1}]}]})",
                 "level.json: /objects/0/components/0: ", "class"},
        BadScene{
            "UnknownField",
            R"({"objects": [{"id": "a", "components": [{"class": "LoaderProbe", "cuont": 1}]}]})",
            "level.json: /objects/0/components/0/cuont: ", "LoaderProbe has no field cuont"},
        BadScene{"UnknownObjectKey", R"({"objects": [{"id": "a", "postion": [1, 2]}]})",
                 "level.json: /objects/0/postion: ", "unknown object key"},
        BadScene{"FaultInAChild",
                 R"({"objects": [{"id": "a", "children": [{"id": "b"}, {"id": "c",
                     "components": [{"class": "Label"}, {"class": "Labl"}]}]}]})",
                 "level.json: /objects/0/children/1/components/1/class: ", "unknown class Labl"}),
    caseName);

// Builds a scene with one object "a" that carries one LoaderProbe, so a fault in a field always
// lies under /objects/0/components/0. The pieces are joined as adjacent string literals, so the
// argument must itself be a literal. It follows a comma and so must hold at least one key:
// PROBE("\"count\": 1.5") ends in "class": "LoaderProbe", "count": 1.5 and the closing brackets.
#define PROBE(fields) \
  "{\"objects\": [{\"id\": \"a\", \"components\": [{\"class\": \"LoaderProbe\", " fields "}]}]}"

// No value may be converted quietly: 1.5 is not cut to 1, "3" is not read as 3, true is not 1, 1
// is not true and null is not 0. A vector with one or four numbers is refused as a whole. A wrong
// element type is also reported at the vector, as in VecOfText, whereas a number out of range is
// reported at its element, as in /offset/1 of HugeVectorField. The last five rows ask the same of
// an object's own keys, which sit outside any component.
INSTANTIATE_TEST_SUITE_P(
    FieldTypes, RefusesScene,
    testing::Values(BadScene{"IntGivenFraction", PROBE("\"count\": 1.5"),
                             "level.json: /objects/0/components/0/count: ", "integer"},
                    BadScene{"IntGivenText", PROBE("\"count\": \"3\""),
                             "level.json: /objects/0/components/0/count: ", "integer"},
                    BadScene{"IntGivenFlag", PROBE("\"count\": true"),
                             "level.json: /objects/0/components/0/count: ", "integer"},
                    BadScene{"FloatGivenText", PROBE("\"speed\": \"fast\""),
                             "level.json: /objects/0/components/0/speed: ", "number"},
                    BadScene{"FloatGivenNull", PROBE("\"speed\": null"),
                             "level.json: /objects/0/components/0/speed: ", "number"},
                    BadScene{"BoolGivenNumber", PROBE("\"on\": 1"),
                             "level.json: /objects/0/components/0/on: ", "true or false"},
                    BadScene{"StringGivenNumber", PROBE("\"word\": 5"),
                             "level.json: /objects/0/components/0/word: ", "string"},
                    BadScene{"StringGivenList", PROBE("\"word\": [\"a\"]"),
                             "level.json: /objects/0/components/0/word: ", "string"},
                    BadScene{"VecTooShort", PROBE("\"offset\": [1]"),
                             "level.json: /objects/0/components/0/offset: ", "[x, y]"},
                    BadScene{"VecTooLong", PROBE("\"offset\": [1, 2, 3, 4]"),
                             "level.json: /objects/0/components/0/offset: ", "[x, y]"},
                    BadScene{"VecOfText", PROBE("\"offset\": [1, \"2\"]"),
                             "level.json: /objects/0/components/0/offset: ", "numbers"},
                    BadScene{"VecAsText", PROBE("\"offset\": \"1,2\""),
                             "level.json: /objects/0/components/0/offset: ", "[x, y]"},
                    BadScene{"ReferenceWithoutHash", PROBE("\"buddy\": \"a\""),
                             "level.json: /objects/0/components/0/buddy: ", "\"#id\""},
                    BadScene{"ReferenceAsNumber", PROBE("\"caption\": 3"),
                             "level.json: /objects/0/components/0/caption: ", "\"#id\""},
                    BadScene{"PositionAsText", R"({"objects": [{"id": "a", "pos": "1,2"}]})",
                             "level.json: /objects/0/pos: ", "[x, y]"},
                    BadScene{"RotationAsText", R"({"objects": [{"id": "a", "rot": "90"}]})",
                             "level.json: /objects/0/rot: ", "number"},
                    BadScene{"LayerFraction", R"({"objects": [{"id": "a", "layer": 1.5}]})",
                             "level.json: /objects/0/layer: ", "integer"},
                    BadScene{"ActiveAsText", R"({"objects": [{"id": "a", "active": "no"}]})",
                             "level.json: /objects/0/active: ", "true or false"},
                    BadScene{"TagAsNumber", R"({"objects": [{"id": "a", "tag": 7}]})",
                             "level.json: /objects/0/tag: ", "string"}),
    caseName);

// A reference is "#id" for an object or "#id/Class" for one of its components, and the kind of
// field decides which fits. buddy holds an object, so naming a class is a fault. caption given
// "#b" looks for a Label on b and finds only a Panel. peer given "#b/Label" names a component that
// exists but isn't a LoaderProbe. any accepts each kind of component, so only the absence of an
// Image can fail there. Ids inside a template belong to its instance, so "#inner" must not resolve
// from outside.
INSTANTIATE_TEST_SUITE_P(
    References, RefusesScene,
    testing::Values(
        BadScene{"MissingTarget", PROBE("\"buddy\": \"#ghost\""),
                 "level.json: /objects/0/components/0/buddy: ", "no object with id ghost"},
        BadScene{"MissingComponentTarget", PROBE("\"peer\": \"#ghost/LoaderProbe\""),
                 "level.json: /objects/0/components/0/peer: ", "no object with id ghost"},
        BadScene{"ObjectFieldGivenClass", PROBE("\"buddy\": \"#a/LoaderProbe\""),
                 "level.json: /objects/0/components/0/buddy: ", "without a class"},
        BadScene{
            "TargetLacksClass",
            R"({"objects": [{"id": "a", "components": [{"class": "LoaderProbe", "caption": "#b"}]},
                                 {"id": "b", "components": [{"class": "Panel"}]}]})",
            "level.json: /objects/0/components/0/caption: ", "object b has no Label"},
        BadScene{
            "NamedClassNotOfFieldKind",
            R"({"objects": [{"id": "a", "components": [{"class": "LoaderProbe", "peer": "#b/Label"}]},
                                 {"id": "b", "components": [{"class": "Label"}]}]})",
            "level.json: /objects/0/components/0/peer: ", "LoaderProbe"},
        BadScene{
            "NamedClassAbsent",
            R"({"objects": [{"id": "a", "components": [{"class": "LoaderProbe", "any": "#b/Image"}]},
                                 {"id": "b", "components": [{"class": "Label"}]}]})",
            "level.json: /objects/0/components/0/any: ", "object b has no Image"},
        BadScene{"InnerIdNotVisibleOutside",
                 R"({"templates": {"t": {"children": [{"id": "inner"}]}},
                     "objects": [{"use": "t", "id": "i1"},
                                 {"id": "a", "components": [{"class": "LoaderProbe", "buddy": "#inner"}]}]})",
                 "level.json: /objects/1/components/0/buddy: ", "no object with id inner"}),
    caseName);

// Ids share one space across roots, children, template instances and included files, and the later
// holder is the one blamed: IncludedIdTaken points into part.json, not at the scene that had the
// id first. Objects inside a template get the instance's id in front, so the repeated x of
// instance i1 is reported as i1:x. The characters refused here have a meaning elsewhere: "#"
// starts a reference, "/" comes before a class, "." before a property, and ":" joins an instance
// to its inner id.
INSTANTIATE_TEST_SUITE_P(
    Ids, RefusesScene,
    testing::Values(
        BadScene{"DuplicateRootIds", R"({"objects": [{"id": "a"}, {"id": "a"}]})",
                 "level.json: /objects/1/id: ", "duplicate id a"},
        BadScene{"DuplicateInChild",
                 R"({"objects": [{"id": "a"}, {"id": "b", "children": [{"id": "a"}]}]})",
                 "level.json: /objects/1/children/0/id: ", "duplicate id a"},
        BadScene{"InstanceIdTaken",
                 R"({"templates": {"t": {}}, "objects": [{"id": "a"}, {"use": "t", "id": "a"}]})",
                 "level.json: /objects/1/id: ", "duplicate id a"},
        BadScene{"DuplicateInsideTemplate",
                 R"({"templates": {"t": {"children": [{"id": "x"}, {"id": "x"}]}},
                     "objects": [{"use": "t", "id": "i1"}]})",
                 "level.json: /templates/t", "duplicate id i1:x"},
        BadScene{"IncludedIdTaken", R"({"objects": [{"id": "piece"}], "include": ["part.json"]})",
                 "part.json: /objects/0/id: ", "duplicate id piece"},
        BadScene{"IdWithDot", R"({"objects": [{"id": "a.b"}]})",
                 "level.json: /objects/0/id: ", "ids are"},
        BadScene{"IdWithSpace", R"({"objects": [{"id": "a b"}]})",
                 "level.json: /objects/0/id: ", "ids are"},
        BadScene{"IdWithColon", R"({"objects": [{"id": "a:b"}]})",
                 "level.json: /objects/0/id: ", "ids are"},
        BadScene{"IdWithHash", R"({"objects": [{"id": "#a"}]})",
                 "level.json: /objects/0/id: ", "ids are"},
        BadScene{"IdWithSlash", R"({"objects": [{"id": "a/b"}]})",
                 "level.json: /objects/0/id: ", "ids are"},
        BadScene{"EmptyId", R"({"objects": [{"id": ""}]})",
                 "level.json: /objects/0/id: ", "ids are"},
        BadScene{"InstanceIdWithDot",
                 R"({"templates": {"t": {}}, "objects": [{"use": "t", "id": "i.1"}]})",
                 "level.json: /objects/0/id: ", "ids are"}),
    caseName);

// Keys under "set" read id/Class.field, or id.prop for the object itself; an empty id, as in
// "/LoaderProbe.speed", means the template's root. Where a fault is reported depends on its kind.
// A key that leads nowhere, through a wrong id, an absent class or no property, is blamed on the
// instance's "set" entry. A key that finds its component but has an unknown field or a wrong type
// is blamed on a path under /templates/t. Those rows stop their prefix at the template's name and
// leave the rest of the path open.
INSTANTIATE_TEST_SUITE_P(
    Templates, RefusesScene,
    testing::Values(
        BadScene{"TemplateNotFound",
                 R"({"templates": {"t": {}}, "objects": [{"use": "u", "id": "a"}]})",
                 "level.json: /objects/0/use: ", "no template named u"},
        BadScene{"InstanceWithoutId", R"({"templates": {"t": {}}, "objects": [{"use": "t"}]})",
                 "level.json: /objects/0: ", "needs an id"},
        BadScene{
            "OverrideMissingInnerId",
            R"({"templates": {"t": {"children": [{"id": "caption", "components": [{"class": "Label"}]}]}},
                     "objects": [{"use": "t", "id": "a", "set": {"ghost/Label.text": "hi"}}]})",
            "level.json: /objects/0/set/ghost/Label.text: ", "no object with id ghost"},
        BadScene{
            "OverrideMissingClass",
            R"({"templates": {"t": {"children": [{"id": "caption", "components": [{"class": "Label"}]}]}},
                     "objects": [{"use": "t", "id": "a", "set": {"caption/Panel.color": "#ffffff"}}]})",
            "level.json: /objects/0/set/caption/Panel.color: ", "no Panel"},
        BadScene{"OverrideWithoutField",
                 R"({"templates": {"t": {"children": [{"id": "caption"}]}},
                     "objects": [{"use": "t", "id": "a", "set": {"caption": 1}}]})",
                 "level.json: /objects/0/set/caption: ", "id.prop"},
        BadScene{
            "OverrideUnknownField",
            R"({"templates": {"t": {"children": [{"id": "caption", "components": [{"class": "Label"}]}]}},
                     "objects": [{"use": "t", "id": "a", "set": {"caption/Label.txt": "hi"}}]})",
            "level.json: /templates/t", "Label has no field txt"},
        BadScene{
            "OverrideWrongType",
            R"({"templates": {"t": {"children": [{"id": "caption", "components": [{"class": "Label"}]}]}},
                     "objects": [{"use": "t", "id": "a", "set": {"caption/Label.fontSize": "big"}}]})",
            "level.json: /templates/t", "number"},
        BadScene{"TemplateDefinedTwice",
                 R"({"templates": {"piece": {}}, "include": ["more_templates.json"]})",
                 "more_templates.json: /templates/piece: ", "defined twice"},
        BadScene{"UseAsNumber", R"({"templates": {"t": {}}, "objects": [{"use": 5, "id": "a"}]})",
                 "level.json: /objects/0/use: ", "template"},
        BadScene{"SetOnPlainObject", R"({"objects": [{"id": "a", "set": {"x.pos": [1, 1]}}]})",
                 "level.json: /objects/0/set: ", "unknown object key"},
        BadScene{"TemplatesNotAnObject", R"({"templates": [{}]})",
                 "level.json: /templates: ", "object"}),
    caseName);

// Values of the right JSON type whose content is wrong. Words are matched exactly, so "Left" fails
// where "left" would pass, and the short colour "#fff" is refused too. The fixture knows just two
// pictures, "star" and "emoji:1f600"; ColourNotHex uses "star" so that its colour is the only
// fault. A button's bare target stands for the first component of the object: in
// ButtonHandlerOnWrongPart the Label comes before the LoaderProbe, so "poke" is sought on the
// Label and not found.
INSTANTIATE_TEST_SUITE_P(
    Checks, RefusesScene,
    testing::Values(
        BadScene{
            "ColourName",
            R"({"objects": [{"id": "a", "components": [{"class": "Label", "color": "red"}]}]})",
            "level.json: /objects/0/components/0/color: ", "red"},
        BadScene{
            "ColourTooShort",
            R"({"objects": [{"id": "a", "components": [{"class": "Panel", "color": "#12345"}]}]})",
            "level.json: /objects/0/components/0/color: ", "#rrggbb"},
        BadScene{
            "ColourNotHex",
            R"({"objects": [{"id": "a", "components": [{"class": "Image", "picture": "star", "color": "#12345g"}]}]})",
            "level.json: /objects/0/components/0/color: ", "#rrggbb"},
        BadScene{
            "BadBackground",
            R"({"objects": [{"id": "a", "components": [{"class": "Camera", "background": "blue"}]}]})",
            "level.json: /objects/0/components/0/background: ", "blue"},
        BadScene{
            "BadOutline",
            R"({"objects": [{"id": "a", "components": [{"class": "Panel", "outline": "#fff"}]}]})",
            "level.json: /objects/0/components/0/outline: ", "#fff"},
        BadScene{
            "AlignWord",
            R"({"objects": [{"id": "a", "components": [{"class": "Label", "align": "middle"}]}]})",
            "level.json: /objects/0/components/0/align: ", "align is left, center or right, not \"middle\""},
        BadScene{
            "AlignInATemplate",
            R"({"templates": {"t": {"children": [{"id": "l", "components": [{"class": "Label"}]}]}},
                "objects": [{"use": "t", "id": "x", "set": {"l/Label.align": "Left"}}]})",
            "level.json: /templates/t (as level.json: /objects/0)/children/0/components/0/align: ",
            "not \"Left\""},
        BadScene{
            "UnknownPicture",
            R"({"objects": [{"id": "a", "components": [{"class": "Image", "picture": "emoji:1f9ff"}]}]})",
            "level.json: /objects/0/components/0/picture: ", "emoji:1f9ff"},
        BadScene{
            "ButtonHandlerMissing",
            R"({"objects": [{"id": "p", "components": [{"class": "LoaderProbe"}]},
                                 {"id": "b", "components": [{"class": "Button", "target": "#p", "handler": "jump"}]}]})",
            "level.json: /objects/1/components/0/handler: ", "LoaderProbe has no handler jump"},
        BadScene{"ButtonSecondHandlerMissing",
                 R"({"objects": [{"id": "p", "components": [{"class": "LoaderProbe"}]},
                                 {"id": "b", "components": [{"class": "Button", "target": "#p", "handler": "poke",
                                                             "target2": "#p", "handler2": "jump"}]}]})",
                 "level.json: /objects/1/components/0/handler2: ", "no handler jump"},
        BadScene{
            "ButtonHandlerOnWrongPart",
            R"({"objects": [{"id": "p", "components": [{"class": "Label"}, {"class": "LoaderProbe"}]},
                                 {"id": "b", "components": [{"class": "Button", "target": "#p", "handler": "poke"}]}]})",
            "level.json: /objects/1/components/0/handler: ", "Label has no handler poke"},
        BadScene{
            "ButtonHandlerWithoutTarget",
            R"({"objects": [{"id": "b", "components": [{"class": "Button", "handler": "poke"}]}]})",
            "level.json: /objects/0/components/0/handler: ", "no target"},
        BadScene{
            "BodyType",
            R"({"objects": [{"id": "a", "components": [{"class": "Body", "type": "wobbly"}]}]})",
            "level.json: /objects/0/components/0", "wobbly"},
        BadScene{
            "BodyShape",
            R"({"objects": [{"id": "a", "components": [{"class": "Body", "shape": "star"}]}]})",
            "level.json: /objects/0/components/0", "star"}),
    caseName);

// The counterpart of PROBE for an Animator, with the same rule that the argument is a string
// literal holding at least one key. It takes whole keys, not just the content of "clips", so
// DefaultClipMissing can pass "defaultClip" beside it.
#define CLIPS(clips) \
  "{\"objects\": [{\"id\": \"a\", \"components\": [{\"class\": \"Animator\", " clips "}]}]}"

// The prefixes stop at the component, so the fragment has to identify the clip and track, as
// "pop.scale" does. Each row breaks one rule: a clip is an object with a positive length, a track
// is a list with a known name, and its keys are lists of numbers of the right count. A scale key
// of three numbers is too short, and a rotation key with "90" as text is refused despite its
// count. An unknown track is a fault even when empty, and the default clip must be one of those
// listed.
INSTANTIATE_TEST_SUITE_P(
    AnimatorClips, RefusesScene,
    testing::Values(
        BadScene{"ClipsNotAnObject", CLIPS("\"clips\": [1]"), "level.json: /objects/0/components/0",
                 "clips must be an object"},
        BadScene{"ClipNotAnObject", CLIPS("\"clips\": {\"pop\": 1}"),
                 "level.json: /objects/0/components/0", "clip pop"},
        BadScene{"ClipWithoutLength", CLIPS("\"clips\": {\"pop\": {\"scale\": [[0, 1, 1, 1]]}}"),
                 "level.json: /objects/0/components/0", "positive length"},
        BadScene{"KeyTooShort",
                 CLIPS("\"clips\": {\"pop\": {\"length\": 1, \"scale\": [[0, 1, 1]]}}"),
                 "level.json: /objects/0/components/0", "pop.scale"},
        BadScene{"KeyOfText",
                 CLIPS("\"clips\": {\"pop\": {\"length\": 1, \"rotation\": [[0, \"90\"]]}}"),
                 "level.json: /objects/0/components/0", "pop.rotation"},
        BadScene{"TrackNotAList", CLIPS("\"clips\": {\"pop\": {\"length\": 1, \"alpha\": 1}}"),
                 "level.json: /objects/0/components/0", "pop.alpha"},
        BadScene{"UnknownTrack", CLIPS("\"clips\": {\"pop\": {\"length\": 1, \"colour\": []}}"),
                 "level.json: /objects/0/components/0", "unknown track colour"},
        BadScene{"DefaultClipMissing",
                 CLIPS("\"clips\": {\"pop\": {\"length\": 1}}, \"defaultClip\": \"spin\""),
                 "level.json: /objects/0/components/0", "spin"}),
    caseName);

// An entry is either a bare file name or an object with "file" and an optional "parent"; both
// forms report a bad file at /include/0/file. EscapesThroughSubfolder starts with a harmless
// folder name and climbs out only later, so looking for a leading ".." would not be enough. In the
// parent rows part.json exists, leaving the parent as the only fault, and "a" without its hash is
// refused although an object a is there. Faults inside an included file must carry that file's
// name.
INSTANTIATE_TEST_SUITE_P(
    Includes, RefusesScene,
    testing::Values(
        BadScene{"EscapesFolder", R"({"include": [{"file": "../outside.json"}]})",
                 "level.json: /include/0/file: ", "inside the scene folder"},
        BadScene{"EscapesThroughSubfolder", R"({"include": ["sub/../../outside.json"]})",
                 "level.json: /include/0/file: ", "inside the scene folder"},
        BadScene{"AbsolutePath", R"({"include": [{"file": "/etc/hostname"}]})",
                 "level.json: /include/0/file: ", "inside the scene folder"},
        BadScene{"WithoutFile", R"({"include": [{"parent": "#a"}]})", "level.json: /include/0",
                 "file"},
        BadScene{"ParentMissing", R"({"include": [{"file": "part.json", "parent": "#ghost"}]})",
                 "level.json: /include/0/parent: ", "#ghost"},
        BadScene{"ParentWithoutHash",
                 R"({"objects": [{"id": "a"}], "include": [{"file": "part.json", "parent": "a"}]})",
                 "level.json: /include/0/parent: ", "a"},
        BadScene{"FaultInIncludedFile", R"({"include": ["bad_part.json"]})",
                 "bad_part.json: /objects/0/components/0/class: ", "unknown class Nope"},
        BadScene{"SyntaxInIncludedFile", R"({"include": ["broken.json"]})",
                 "broken.json:4:3: ", "syntax error"},
        BadScene{"IncludeNotAList", R"({"include": "part.json"})",
                 "level.json: /include: ", "list"}),
    caseName);

// Values the JSON library would read without a type or range check.
INSTANTIATE_TEST_SUITE_P(
    Unchecked, RefusesScene,
    testing::Values(
        // Keys read without a type check: the JSON library's own error escapes, naming the
        // file but no path ("level.json: [json.exception.type_error.302] ...").
        BadScene{"NameAsNumber", R"({"objects": [{"id": "a", "name": 7}]})",
                 "level.json: /objects/0/name: ", "string"},
        BadScene{"IdAsNumber", R"({"objects": [{"id": 7}]})",
                 "level.json: /objects/0/id: ", "string"},
        BadScene{"TemplateFlagAsText", R"({"objects": [{"id": "a", "template": "yes"}]})",
                 "level.json: /objects/0/template: ", "true or false"},
        BadScene{"IncludeFileAsNumber", R"({"include": [{"file": 5}]})", "level.json: /include/0",
                 "file"},
        BadScene{"IncludeParentAsNumber", R"({"include": [{"file": "part.json", "parent": 5}]})",
                 "level.json: /include/0/parent: ", "#id"},
        BadScene{"ClipLengthAsText", CLIPS("\"clips\": {\"pop\": {\"length\": \"1\"}}"),
                 "level.json: /objects/0/components/0", "length"},
        BadScene{"ClipLoopAsText",
                 CLIPS("\"clips\": {\"pop\": {\"length\": 1, \"loop\": \"yes\"}}"),
                 "level.json: /objects/0/components/0", "loop"},
        // Integers beyond an int are accepted and wrap round to another value.
        BadScene{"IntOutOfRange", PROBE("\"count\": 3000000000"),
                 "level.json: /objects/0/components/0/count: ", "integer"},
        BadScene{"LayerOutOfRange", R"({"objects": [{"id": "a", "layer": 3000000000}]})",
                 "level.json: /objects/0/layer: ", "integer"},
        // Reported as "missing.json: cannot read the file": neither the including file nor
        // its include entry is named.
        BadScene{"IncludeFileMissing", R"({"include": [{"file": "missing.json"}]})",
                 "level.json: /include/0/file: ", "missing.json"}),
    caseName);

}  // namespace
}  // namespace pz::test
