/*
 * Checks the record base and the JSON helpers under it with small records made for the purpose.
 * Each record lists its keys once in io(), and fromJson and toJson both run through that list, so
 * it fixes the accepted types, the defaults and the written order together. The tests cover
 * reading in any key order, type errors and integer limits, then the parser's single error type
 * and its nesting limit. The rest compares dumpBytes with dump() byte for byte and checks the
 * field options, grid rows and the response envelope.
 */
#include "domain/model/common/JsonRecord.h"
#include "domain/model/common/TulvoResponse.h"
#include "support/TestMain.h"

#include <QtTest>

using namespace record;

namespace {

// A grid row with one ordinary key. isDefault comes from the base and becomes a key only because
// io() lists it; the base's selection flag is not listed, so get refuses isSelected.
struct Row : GridRowRecord<Row> {
    std::optional<QString> name;
    template <class IO>
    void io(IO &f)
    {
        f("name", name);
        // The default is filled in at reading only: an object without the key gives false, while a
        // Row built in code keeps the flag empty and writes null.
        f("isDefault", isDefault, ReadDefault{false});
    }
};

// Holds one field for each kind of value and option under test. The calls in io() set the written
// order, so moving one changes the expected texts below.
struct Sample : JsonRecord<Sample> {
    std::optional<qint64> id;
    std::optional<QString> text;
    std::optional<bool> flag;
    std::optional<Json> object;
    Json untyped;
    std::optional<Row> nested;
    std::optional<std::vector<Row>> rows;
    std::optional<QStringList> parts;
    std::optional<qint64> counter;
    std::optional<QString> shown;

    template <class IO>
    void io(IO &f)
    {
        f("id", id);
        f("text", text);
        f("flag", flag, Default{false});
        f("object", object);
        f("untyped", untyped);
        f("nested", nested);
        // An empty text reads as a list without rows, not as a type error. When the list is
        // absent, its key is left out of the output, as for nested.
        f("rows", rows, EmptyTextIsEmptyList{});
        // Read either from an array or from one text split at semicolons, but written as an array.
        f("parts", parts);
        // Written but not read: a "fixed":2 in the input still comes out as null.
        f.constant("fixed", nullptr);
        f("counter", counter, ReadDefault{qint64(0)});
        f("shown", shown, GridDate{});
    }
};

// A flag that a local table keeps as 0/1.
struct StoredFlag : JsonRecord<StoredFlag> {
    std::optional<bool> saved;
    template <class IO>
    void io(IO &f)
    {
        // With this option 1 and true read as true and other integers as false. A text or a
        // fraction leaves the field empty instead of raising a type error.
        f("saved", saved, IntegerFlag{});
    }
};

// A row that may arrive as a bare text or as an object.
struct TextRow : JsonRecord<TextRow> {
    std::optional<QString> text;
    // Having this function is what lets a record be read from a bare text; Row has none and
    // refuses one.
    static TextRow fromText(const QString &t)
    {
        TextRow r;
        r.text = t;
        return r;
    }
    template <class IO>
    void io(IO &f)
    {
        f("text", text);
    }
};

// A record that writes one of its keys a second time.
struct Rewritten : JsonRecord<Rewritten> {
    std::optional<QString> first;
    std::optional<QString> second;
    template <class IO>
    void io(IO &f)
    {
        f("first", first);
        f("second", second);
        f.constant("first", "again");
    }
};

struct TextRows : JsonRecord<TextRows> {
    std::optional<std::vector<TextRow>> rows;
    template <class IO>
    void io(IO &f)
    {
        f("rows", rows);
    }
};

} // namespace

class TestJsonRecord : public QObject {
    Q_OBJECT
private slots:
    void roundTripKeepsOrderAndKinds()
    {
        const Json in = Json::parse(R"({"shown":"2024-03-05T11:59:00","id":7,"text":"a","flag":true,
            "object":{"z":1,"a":2},"untyped":[1,"x"],"nested":{"name":"n"},
            "rows":[{"name":"r1","isDefault":true}],"parts":"a;b;;d","counter":3,"unknown":1})");
        const Sample s = Sample::fromJson(in);
        // "a;b;;d" gives four parts: the gap between the two semicolons is kept as an empty text
        // at index 2.
        QCOMPARE(s.parts->size(), 4);
        QCOMPARE(s.parts->at(2), QString());
        QCOMPARE(*s.shown, QStringLiteral("05-03-2024"));
        const Json out = s.toJson();
        // The output follows io(), not the input, where shown came first. Inside object the
        // sender's order stays, z before a. The nested row gains its isDefault, and the unknown
        // key is dropped.
        QCOMPARE(QString::fromStdString(out.dump()),
                 QStringLiteral(R"({"id":7,"text":"a","flag":true,"object":{"z":1,"a":2},"untyped":[1,"x"],)"
                                R"("nested":{"name":"n","isDefault":false},"rows":[{"name":"r1","isDefault":true}],)"
                                R"("parts":["a","b","","d"],"fixed":null,"counter":3,"shown":"05-03-2024"})"));
    }

    void emptyRecordWritesPlainKeysAsNull()
    {
        const Json out = Sample::fromJson(Json::object()).toJson();
        // nested and rows are missing from the text while object and parts are null: absent
        // records and lists of records drop their key. flag and counter show their defaults.
        QCOMPARE(QString::fromStdString(out.dump()),
                 QStringLiteral(R"({"id":null,"text":null,"flag":false,"object":null,"untyped":null,)"
                                R"("parts":null,"fixed":null,"counter":0,"shown":null})"));
    }

    void typeErrors_data()
    {
        QTest::addColumn<QString>("json");
        QTest::newRow("text for integer") << R"({"id":"7"})";
        QTest::newRow("fraction for integer") << R"({"id":7.5})";
        QTest::newRow("number for text") << R"({"text":3})";
        QTest::newRow("array for object") << R"({"object":[]})";
        QTest::newRow("text for nested") << R"({"nested":"x"})";
        QTest::newRow("object for list") << R"({"rows":{}})";
        QTest::newRow("number in list of texts") << R"({"parts":[1]})";
        QTest::newRow("not an object") << R"([1,2])";
        // This is 2^64 - 1, which the parser holds as an unsigned integer. Converted without a
        // range check it would turn into -1.
        QTest::newRow("integer above the signed range") << R"({"id":18446744073709551615})";
        QTest::newRow("integer just above the signed range") << R"({"id":9223372036854775808})";
        // One below the smallest 64-bit integer fits neither integer type, so the parser holds it
        // as a floating-point number, which an integer field refuses.
        QTest::newRow("integer below the signed range") << R"({"id":-9223372036854775809})";
    }
    void typeErrors()
    {
        QFETCH(QString, json);
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, Sample::fromJson(Json::parse(json.toStdString())));
    }

    void largestSignedIntegerStillReads()
    {
        // Together with the rows just outside the range above, these two values fix the limits
        // exactly.
        QCOMPARE(*Sample::fromJson(json::parse(QStringLiteral(R"({"id":9223372036854775807})"))).id,
                 std::numeric_limits<qint64>::max());
        QCOMPARE(*Sample::fromJson(json::parse(QStringLiteral(R"({"id":-9223372036854775808})"))).id,
                 std::numeric_limits<qint64>::min());
    }

    // Every failure of the parser is the documented parse error, so the
    // handling of malformed answers catches all of them.
    void untrustedTextFailsWithTheParseError_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("malformed") << QByteArray(R"({"data":)");
        // The library reports such a number as out_of_range, which a handler for parse_error does
        // not catch, so json::parse has to turn it into the one expected type.
        QTest::newRow("number too large for a double") << QByteArray(R"({"data":1e400})");
        QTest::newRow("negative number too large") << QByteArray(R"({"data":-1e400})");
        // A few kilobytes that would overflow the stack when the record copies the value.
        QTest::newRow("nested 10000 deep") << "{\"data\":" + QByteArray(10000, '[') + QByteArray(10000, ']') + "}";
        QTest::newRow("nested 80000 deep") << "{\"data\":" + QByteArray(80000, '[') + QByteArray(80000, ']') + "}";
        // The text is well formed, so only its depth, one level beyond the limit, can make it
        // fail.
        QTest::newRow("objects nested too deep")
            << QByteArray("{\"a\":").repeated(json::maxNestingDepth + 1) + "1" + QByteArray(json::maxNestingDepth + 1, '}');
        QTest::newRow("unclosed nesting too deep") << QByteArray(json::maxNestingDepth + 1, '[');
        // The text ends at its unescaped quote: what follows counts again.
        QTest::newRow("nesting too deep after texts of backslashes")
            << "{\"t\":\"a\\\\\",\"u\":\"" + QByteArray("\\\"").repeated(500) + "\",\"d\":"
                   + QByteArray(json::maxNestingDepth + 1, '[') + QByteArray(json::maxNestingDepth + 1, ']') + "}";
    }
    void untrustedTextFailsWithTheParseError()
    {
        QFETCH(QByteArray, text);
        // Byte and text input must fail with the same type, whereas tryParse must not throw and
        // gives a result that tests as false.
        QVERIFY_THROWS_EXCEPTION(Json::parse_error, json::parse(text));
        QVERIFY_THROWS_EXCEPTION(Json::parse_error, json::parse(QString::fromUtf8(text)));
        QVERIFY(!json::tryParse(text.toStdString()));
    }

    void nestingUpToTheLimitStillReads()
    {
        const int depth = json::maxNestingDepth - 1;  // the outer object is one level
        const QByteArray text = "{\"untyped\":" + QByteArray(depth, '[') + QByteArray(depth, ']') + "}";
        const Sample s = Sample::fromJson(json::parse(text));
        QVERIFY(s.untyped.is_array());
        QCOMPARE(json::dumpBytes(s.toJson()["untyped"]), QByteArray(depth, '[') + QByteArray(depth, ']'));
        // Brackets inside texts are no nesting.
        const QByteArray quoted = "{\"text\":\"" + QByteArray(1000, '[') + "\\\"[{\"}";
        // The 1000 brackets are followed by an escaped quote, which reads as one character, and by
        // [ and {, which makes 1003.
        QCOMPARE(Sample::fromJson(json::parse(quoted)).text->size(), 1003);
    }

    // A record reads the same values whatever the order of the keys in the
    // text and whatever other keys stand between them.
    void keysAreReadInAnyOrder_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("in the written order")
            << QByteArray(R"({"id":7,"text":"a","flag":true,"object":{"z":1},"untyped":[1],"nested":{"name":"n"},)"
                          R"("rows":[{"name":"r"}],"parts":"a;b","counter":3,"shown":"2024-03-05T11:59:00"})");
        QTest::newRow("reversed")
            << QByteArray(R"({"shown":"2024-03-05T11:59:00","counter":3,"parts":"a;b","rows":[{"name":"r"}],)"
                          R"("nested":{"name":"n"},"untyped":[1],"object":{"z":1},"flag":true,"text":"a","id":7})");
        QTest::newRow("shuffled, other keys between")
            << QByteArray(R"({"x":1,"parts":"a;b","id":7,"y":null,"shown":"2024-03-05T11:59:00","text":"a",)"
                          R"("rows":[{"z":0,"name":"r"}],"counter":3,"untyped":[1],"flag":true,"nested":{"name":"n"},)"
                          R"("object":{"z":1},"fixed":2})");
        // id is 1 at the start and 7 at the end, and the shared expectation below wants 7.
        QTest::newRow("a key given twice: its last value")
            << QByteArray(R"({"id":1,"text":"a","flag":true,"object":{"z":1},"untyped":[1],"nested":{"name":"n"},)"
                          R"("rows":[{"name":"r"}],"parts":"a;b","counter":3,"shown":"2024-03-05T11:59:00","id":7})");
    }
    void keysAreReadInAnyOrder()
    {
        QFETCH(QByteArray, text);
        // One expected text serves every row, so neither the order of the keys nor the extra ones
        // may leave a trace in the output.
        QCOMPARE(json::dumpBytes(Sample::fromJson(json::parse(text)).toJson()),
                 QByteArray(R"({"id":7,"text":"a","flag":true,"object":{"z":1},"untyped":[1],)"
                            R"("nested":{"name":"n","isDefault":false},"rows":[{"name":"r","isDefault":false}],)"
                            R"("parts":["a","b"],"fixed":null,"counter":3,"shown":"05-03-2024"})"));
        // A key looked for that the text lacks is absent, wherever the search starts.
        const Sample sparse = Sample::fromJson(json::parse(QByteArray(R"({"counter":1,"id":2})")));
        QCOMPARE(sparse.id, std::optional<qint64>(2));
        QVERIFY(!sparse.text && !sparse.object && !sparse.rows);
    }

    // Texts are written as the same UTF-8 they were read from, whatever their letters.
    void textsAreWrittenAsTheirUtf8_data()
    {
        QTest::addColumn<QByteArray>("utf8");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("ASCII") << QByteArray("LB-2024-001 Analytical balance");
        // The raw literal leaves these escapes to the JSON parser. The output may therefore differ
        // from the input bytes, which is why the test compares with a dump of the parsed text.
        QTest::newRow("controls and quotes") << QByteArray(R"(tab\tline\n\"quoted\" \\ \u00e9)");
        QTest::newRow("umlauts") << QByteArray("Prüfgewicht Größe");
        QTest::newRow("umlaut last") << QByteArray("Gewicht ä");
        QTest::newRow("CJK") << QByteArray("天秤の点検");
        QTest::newRow("outside the basic plane") << QByteArray("scale ⚖️ 😀 done");
    }
    void textsAreWrittenAsTheirUtf8()
    {
        QFETCH(QByteArray, utf8);
        const QByteArray text = "{\"text\":\"" + utf8 + "\"}";
        const Sample s = Sample::fromJson(json::parse(text));
        QCOMPARE(json::dumpBytes(s.toJson()["text"]), json::dumpBytes(json::parse(text)["text"]));
        // Checks the decoded letters as well, since two dumps alone would only show that both were
        // escaped alike.
        QCOMPARE(s.toJson()["text"].get<std::string>(), s.text->toStdString());
    }

    // dumpBytes copies plain texts as they stand and leaves every other value
    // to dump(): the bytes are dump()'s, whatever the value holds and wherever
    // in a text the first character to escape stands.
    void dumpBytesWritesWhatDumpWrites_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty object") << QByteArray("{}");
        QTest::newRow("empty array") << QByteArray("[]");
        QTest::newRow("bare values") << QByteArray("[null,true,false,0,-7,9223372036854775807,18446744073709551615]");
        QTest::newRow("numbers with a fraction") << QByteArray("[0.1,-0.0,1.0,1e300,-2.5e-300,3.141592653589793]");
        QTest::newRow("empty texts and keys") << QByteArray(R"({"":"","a":[""],"b":{"":{}}})");
        QTest::newRow("keys kept in their order") << QByteArray(R"({"z":1,"a":{"y":[1,{"b":2}],"c":null},"m":"t"})");
        QTest::newRow("escaped texts and keys")
            << QByteArray("{\"q\\\"k\":\"say \\\"hi\\\"\",\"back\\\\slash\":\"a\\\\b/c\","
                          "\"ctl\":\"\\t\\n\\r\\b\\f\\u0001\\u001f\",\"del\":\"\\u007f\"}");
        QTest::newRow("letters beyond ASCII") << QByteArray(R"({"Größe":"Prüfgewicht","jp":"天秤","emoji":"⚖️ 😀"})");
        QTest::newRow("a document") << "{\"doc\":{\"fileName\":\"a.pdf\",\"fileContents\":\""
                                               + QByteArray(200000, 'x').toBase64() + "\",\"fileStatus\":true}}";
        // The texts are read in blocks of 64 bytes: an escape at each edge.
        for (const int at : {0, 62, 63, 64, 65, 127, 128, 200}) {
            // Counted from the start of the text, at 63 puts an escaped quote on the last byte of
            // the first block and at 64 on the first byte of the second. The two UTF-8 bytes of é
            // at 63 fall on both sides of the edge. In the second text of each row the character
            // stands last, with nothing after it.
            for (const char *escaped : {"\\\"", "\\\\", "\\n", "é"}) {
                const QByteArray inner = QByteArray(at, 'a') + escaped + QByteArray(70, 'b');
                QTest::addRow("%s at %d", escaped, at) << "[\"" + inner + "\",\"" + QByteArray(at, 'c') + escaped + "\"]";
            }
        }
    }
    void dumpBytesWritesWhatDumpWrites()
    {
        QFETCH(QByteArray, text);
        const Json value = json::parse(text);
        QCOMPARE(json::dumpBytes(value), QByteArray::fromStdString(value.dump()));
    }

    // A text that is not UTF-8 fails as dump() fails, wherever it stands.
    void dumpBytesRefusesWhatDumpRefuses()
    {
        // The byte C3 opens a two-byte UTF-8 sequence, but the bracket after it cannot continue
        // one. The 100 letters before it place the fault beyond the first 64 bytes.
        const std::string broken = std::string(100, 'a') + "\xC3(";
        for (const Json &value : {Json(broken), Json::array({1, broken}), Json{{"k", {{"d", broken}}}}}) {
            // dump() is checked first, so the expectation for dumpBytes rests on what the library
            // does with the same value.
            QVERIFY_THROWS_EXCEPTION(Json::type_error, value.dump());
            QVERIFY_THROWS_EXCEPTION(Json::type_error, json::dumpBytes(value));
        }
        Json key = Json::object();
        key[broken] = 1;
        QVERIFY_THROWS_EXCEPTION(Json::type_error, json::dumpBytes(key));
    }

    void aKeyWrittenAgainKeepsItsFirstPlace()
    {
        Rewritten r;
        r.first = QStringLiteral("1");
        r.second = QStringLiteral("2");
        // The second write replaces the value "1" but does not move the key behind "second".
        QCOMPARE(json::dumpBytes(r.toJson()), QByteArray(R"({"first":"again","second":"2"})"));
    }

    void listEmptinessIsKept()
    {
        // Absent and empty must stay apart: a null leaves the optional unset, while [] and the
        // empty text set it to a list without rows. Only the set list is written back, as [].
        QVERIFY(!Sample::fromJson(Json::parse(R"({"rows":null})")).rows);
        QVERIFY(Sample::fromJson(Json::parse(R"({"rows":[]})")).rows->empty());
        QVERIFY(Sample::fromJson(Json::parse(R"({"rows":""})")).rows->empty());
        QCOMPARE(QString::fromStdString(Sample::fromJson(Json::parse(R"({"rows":[]})")).toJson()["rows"].dump()),
                 QStringLiteral("[]"));
    }

    void gridDateNeverInvented_data()
    {
        QTest::addColumn<QString>("json");
        QTest::newRow("absent") << R"({})";
        QTest::newRow("empty") << R"({"shown":""})";
        QTest::newRow("unreadable") << R"({"shown":"soon"})";
    }
    void gridDateNeverInvented()
    {
        QFETCH(QString, json);
        // A missing or unreadable date has to leave the field empty; today's date or a default one
        // would look like real data.
        QVERIFY(!Sample::fromJson(Json::parse(json.toStdString())).shown);
    }

    void integerFlag_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("written");
        QTest::newRow("1") << "1" << "true";
        QTest::newRow("0") << "0" << "false";
        QTest::newRow("2") << "2" << "false";
        QTest::newRow("-1") << "-1" << "false";
        QTest::newRow("true") << "true" << "true";
        QTest::newRow("false") << "false" << "false";
        QTest::newRow("text") << R"("true")" << "null";
        QTest::newRow("fraction") << "1.0" << "null";
        QTest::newRow("null") << "null" << "null";
    }
    void integerFlag()
    {
        QFETCH(QString, value);
        QFETCH(QString, written);
        // The value is inserted as raw JSON, so the row "1" gives a number and only the row with
        // its own quotes gives a text.
        const auto r = StoredFlag::fromJson(Json::parse(QStringLiteral(R"({"saved":%1})").arg(value).toStdString()));
        QCOMPARE(QString::fromStdString(r.toJson()["saved"].dump()), written);
    }

    void gridRowGet()
    {
        // A known key whose value is null answers null, whereas a key that io() does not list
        // throws.
        Row r = Row::fromJson(Json::parse(R"({"name":null})"));
        QVERIFY(r.get(QStringLiteral("name")).is_null());
        QVERIFY(!r.get(QStringLiteral("isDefault")).get<bool>());
        QVERIFY_THROWS_EXCEPTION(ArgumentError, r.get(QStringLiteral("isSelected")));
        try {
            r.get(QStringLiteral("nope"));
        } catch (const ArgumentError &e) {
            QCOMPARE(QString::fromLatin1(e.what()), QStringLiteral("propery not found"));
        }
        QVERIFY(r.deletable());
        // Only a flag known to be false allows deletion; once it is emptied, the row counts as
        // protected.
        r.isDefault.reset();
        QVERIFY(!r.deletable());
    }

    void recordsInsideJsonSerialiseAsTheirObjects()
    {
        Row r;
        r.name = QStringLiteral("x");
        Json map = Json::object();
        // A list of records can be assigned to a Json value directly, each row being written
        // through its io(). This row was never read from JSON, so its isDefault is null and not
        // false.
        map["rows"] = std::vector<Row>{r};
        QCOMPARE(QString::fromStdString(map.dump()), QStringLiteral(R"({"rows":[{"name":"x","isDefault":null}]})"));
    }

    void rowsGivenAsBareTexts()
    {
        // Both forms may be mixed in one list and are written back as objects. A number is neither
        // form and is refused.
        const auto r = TextRows::fromJson(Json::parse(R"({"rows":["a",{"text":"b"}]})"));
        QCOMPARE(QString::fromStdString(r.toJson().dump()), QStringLiteral(R"({"rows":[{"text":"a"},{"text":"b"}]})"));
        QCOMPARE(*TextRow::fromJson(Json("c")).text, QStringLiteral("c"));
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, TextRows::fromJson(Json::parse(R"({"rows":[1]})")));
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, Row::fromJson(Json("plain text")));
    }

    void envelope()
    {
        const auto full = TulvoResponse::fromJson(Json::parse(R"({"version":"1","responseCode":0,"error":{},"data":null})"));
        // A null data is dropped from the output, but the response code 0 is a value and stays.
        QCOMPARE(QString::fromStdString(full.toJson().dump()),
                 QStringLiteral(R"({"version":"1","responseCode":0,"error":{}})"));
        const auto none = TulvoResponse::fromJson(Json::object());
        QVERIFY(!none.version && !none.responseCode && !none.error && none.data.is_null());
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, TulvoResponse::fromJson(Json::parse(R"({"responseCode":"10000"})")));
    }
};

TULVO_TEST_GUILESS_MAIN(TestJsonRecord)
#include "tst_JsonRecord.moc"
