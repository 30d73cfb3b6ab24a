// The lines of the print log: every field, its name and its rounding (a stretch only where a
// text is condensed, a blank advance only where a font sets one), and texts that survive
// a JSON parser whatever characters they hold.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <string>

#include "platform/print/fonts.h"
#include "platform/print/recorded_op.h"

namespace plat {
namespace {

using Kind = RecordedOp::Kind;

// Builds an op with only kind, job and page set; every other field keeps its default, and those
// defaults show in the expected lines as 0 coordinates, "#000000" and false flags.
RecordedOp op(Kind kind, int job = 1, int page = 1) {
  RecordedOp o;
  o.kind = kind;
  o.job = job;
  o.page = page;
  return o;
}

struct LineCase {
  const char* name;
  RecordedOp op;
  // The expected keys appear in alphabetical order in every case below.
  std::string line;  // exactly as written (keys in the order the JSON writer gives them)
};

// Builds one op of each kind and pairs it with the exact JSON line it must produce. Optional
// fields such as "stretch" and "blankAdvanceEm" are set only on some of the text ops.
std::vector<LineCase> lineCases() {
  RecordedOp begin = op(Kind::Begin);
  begin.setup = PageSetup{.paperCode = kPaperB4, .orientation = Orientation::Landscape, .copies = 3};

  RecordedOp text = op(Kind::Text, 2, 3);
  // 12.34567 is expected to be written as 12.3457.
  text.x1 = 12.34567;
  text.y1 = -0.00001;  // rounds to 0, never "-0"
  // 16 * 1.17 gives 18.72, which appears in the expected line as "size":18.72.
  text.font = FontSpec{.name = "ＭＳ ゴシック", .size = 16 * 1.17, .italic = true, .underline = true};
  text.colour = Rgb{0, 0, 255};
  // The leading and trailing blanks must survive unchanged into the "text" field.
  text.text = " 3 ＋ 4 = 7 ";

  RecordedOp condensed = op(Kind::Text);
  // Only a set stretchPercent produces a "stretch" key; kDefaultPrinterFace appears in the
  // expected line as "IPAPGothic".
  condensed.font = FontSpec{.name = kDefaultPrinterFace, .size = 9, .stretchPercent = 97};
  condensed.text = "( 40 ) 810000 ÷ 9 = 90000 ";

  // A fraction row: its blanks at their own advance; condensed as well, both fields are written.
  RecordedOp row = op(Kind::Text);
  // Setting blankAdvanceEm adds "blankAdvanceEm":0.3; text ops without it carry no such key.
  row.font = FontSpec{.name = "IPAPGothic", .size = 14, .blankAdvanceEm = 0.3};
  row.text = "       2      3 ";
  // A copy of the row with a stretch added, so both optional keys must be written together.
  RecordedOp condensedRow = row;
  condensedRow.font.stretchPercent = 90;

  RecordedOp line = op(Kind::Line);
  // 180.00004 is expected to be written as a bare 180.
  line.x1 = 35, line.y1 = 24, line.x2 = 180.00004, line.y2 = 24;
  // Pen colour is written as lowercase "#rrggbb", so Rgb{255, 0, 0} becomes "#ff0000".
  line.pen = Pen{.widthDots = 6, .style = LineStyle::Solid, .colour = Rgb{255, 0, 0}};

  RecordedOp box = op(Kind::Box);
  box.x1 = 10, box.y1 = 20.5, box.x2 = 30, box.y2 = 40.25;
  // No pen colour is given, so "#000000" is expected.
  box.pen = Pen{.widthDots = 1, .style = LineStyle::Dotted};
  box.filled = true;

  RecordedOp circle = op(Kind::Circle, 1, 2);
  // A circle's x1 and y1 are written as "x" and "y", and x2 as the radius "r"; its default pen
  // style is written as "solid".
  circle.x1 = 105, circle.y1 = 148.5, circle.x2 = 2.54;
  circle.pen = Pen{.widthDots = 2, .colour = Rgb{0, 128, 0}};
  circle.filled = true;

  return {
      {"begin", begin,
       R"({"copies":3,"job":1,"op":"begin","orientation":"landscape","page":1,"paper":12,"program":"addbasic"})"},
      {"text", text,
       R"({"bold":false,"colour":"#0000ff","font":"ＭＳ ゴシック","italic":true,"job":2,"op":"text","page":3,)"
       R"("program":"addbasic","size":18.72,"strikethrough":false,"text":" 3 ＋ 4 = 7 ","underline":true,)"
       R"("x":12.3457,"y":0})"},
      {"condensed text", condensed,
       R"({"bold":false,"colour":"#000000","font":"IPAPGothic","italic":false,"job":1,"op":"text","page":1,)"
       R"("program":"addbasic","size":9,"stretch":97,"strikethrough":false,"text":"( 40 ) 810000 ÷ 9 = 90000 ",)"
       R"("underline":false,"x":0,"y":0})"},
      {"fraction row", row,
       R"({"blankAdvanceEm":0.3,"bold":false,"colour":"#000000","font":"IPAPGothic","italic":false,"job":1,)"
       R"("op":"text","page":1,"program":"addbasic","size":14,"strikethrough":false,"text":"       2      3 ",)"
       R"("underline":false,"x":0,"y":0})"},
      {"condensed fraction row", condensedRow,
       R"({"blankAdvanceEm":0.3,"bold":false,"colour":"#000000","font":"IPAPGothic","italic":false,"job":1,)"
       R"("op":"text","page":1,"program":"addbasic","size":14,"stretch":90,"strikethrough":false,)"
       R"("text":"       2      3 ","underline":false,"x":0,"y":0})"},
      {"line", line,
       R"({"colour":"#ff0000","job":1,"op":"line","page":1,"program":"addbasic","style":"solid","width":6,)"
       R"("x1":35,"x2":180,"y1":24,"y2":24})"},
      {"box", box,
       R"({"colour":"#000000","filled":true,"job":1,"op":"box","page":1,"program":"addbasic","style":"dotted",)"
       R"("width":1,"x1":10,"x2":30,"y1":20.5,"y2":40.25})"},
      {"circle", circle,
       R"({"colour":"#008000","filled":true,"job":1,"op":"circle","page":2,"program":"addbasic","r":2.54,)"
       R"("style":"solid","width":2,"x":105,"y":148.5})"},
      {"page", op(Kind::NewPage, 1, 2), R"({"job":1,"op":"page","page":2,"program":"addbasic"})"},
      {"end", op(Kind::End), R"({"job":1,"op":"end","page":1,"program":"addbasic"})"},
      {"abort", op(Kind::Abort), R"({"job":1,"op":"abort","page":1,"program":"addbasic"})"},
  };
}

TEST(PrintLog, EveryKindOfOperationWritesItsFieldsRounded) {
  // The program name is passed in and appears as the "program" key of every line.
  for (const LineCase& c : lineCases()) EXPECT_EQ(toJsonLine(c.op, "addbasic"), c.line) << c.name;
}

TEST(PrintLog, TextsAndNamesSurviveAJsonParser) {
  // The texts cover quotes, backslashes, tab, CR/LF, control bytes, "</script>", full-width and
  // half-width characters, and the empty string.
  const std::string texts[] = {
      "答え \"1\"",          "C:\\kwo\\kwo.dat", "tab\there",         "two\r\nlines",
      "\x01\x1f\x7f",        "</script>",        "ｺﾋﾟｰ　①～⑩ ㎞",   "",
      "\"\\\"\\\\\"",
  };
  for (const std::string& t : texts) {
    RecordedOp text = op(Kind::Text);
    text.text = t;
    // The font name and program name carry the same characters, so all three string fields go
    // through escaping.
    text.font.name = "@" + t;
    const std::string line = toJsonLine(text, "prog \"" + t + "\"");
    // No raw newline may appear, so CR, LF and the control bytes must all be escaped inside the
    // strings.
    EXPECT_EQ(line.find('\n'), std::string::npos) << "one line: " << line;
    QJsonParseError error;
    // A strict parse followed by an exact comparison checks that the escaping round-trips.
    const QJsonObject parsed = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << line;
    EXPECT_EQ(parsed["text"].toString().toStdString(), t) << line;
    EXPECT_EQ(parsed["font"].toString().toStdString(), "@" + t) << line;
    EXPECT_EQ(parsed["program"].toString().toStdString(), "prog \"" + t + "\"") << line;
  }
}

}  // namespace
}  // namespace plat
