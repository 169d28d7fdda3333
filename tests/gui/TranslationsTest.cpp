// The translations are complete: after scripts/update-translations has read
// the sources again, every text of every language has a finished translation
// that keeps the source's placeholders, mnemonic, key name and line breaks.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <vector>

namespace {

struct Message {
  QString context;
  QString source;
  QString translation;
  QString type;  // "unfinished", "vanished", "obsolete" or empty
};

std::vector<Message> ReadTs(const QString& path) {
  std::vector<Message> out;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return out;
  QXmlStreamReader xml(&f);
  QString context;
  Message m;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == QLatin1String("name")) context = xml.readElementText();
    if (xml.name() == QLatin1String("message")) m = Message{context, {}, {}, {}};
    if (xml.name() == QLatin1String("source")) m.source = xml.readElementText();
    if (xml.name() == QLatin1String("translation")) {
      m.type = xml.attributes().value("type").toString();
      m.translation = xml.readElementText();
      out.push_back(m);
    }
  }
  return out;
}

QStringList Placeholders(const QString& s) {
  QStringList out;
  for (const QRegularExpressionMatch& m : QRegularExpression("%\\d").globalMatch(s)) out << m.captured();
  out.sort();
  return out;
}

// "&" before a character marks a mnemonic; "&&" and "& " are plain ampersands.
int Mnemonics(QString s) {
  s.remove("&&");
  return int(s.count(QRegularExpression("&[^\\s&]")));
}

QString KeyName(const QString& s) { return s.contains('\t') ? QStringLiteral("tab") : QString(); }

const char* const kLanguages[] = {"de", "fr", "it", "es", "tr", "ru", "pl", "ar"};

class TranslationsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    QProcess update;
    update.start(QStringLiteral(PELAGOR_SOURCE_DIR "/scripts/update-translations"), {dir_->path()});
    ASSERT_TRUE(update.waitForFinished(120000));
    ASSERT_EQ(update.exitCode(), 0) << update.readAllStandardError().toStdString();
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  static QTemporaryDir* dir_;
};
QTemporaryDir* TranslationsTest::dir_ = nullptr;

TEST_F(TranslationsTest, EveryTextOfEveryLanguageIsTranslated) {
  const std::vector<Message> reference = ReadTs(dir_->filePath("pelagor_de.ts"));
  ASSERT_GT(reference.size(), 250u);
  for (const char* lang : kLanguages) {
    const std::vector<Message> messages = ReadTs(dir_->filePath(QString("pelagor_%1.ts").arg(lang)));
    EXPECT_EQ(messages.size(), reference.size()) << lang;
    for (const Message& m : messages) {
      const std::string where =
          std::string(lang) + " " + m.context.toStdString() + ": \"" + m.source.toStdString() + "\"";
      // New texts come in unfinished: make translations, then translate them.
      EXPECT_TRUE(m.type.isEmpty()) << where << " is " << m.type.toStdString();
      EXPECT_FALSE(m.translation.trimmed().isEmpty()) << where << " has no translation";
      EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source)) << where << " -> " << m.translation.toStdString();
      EXPECT_EQ(Mnemonics(m.translation), Mnemonics(m.source)) << where << " -> " << m.translation.toStdString();
      EXPECT_EQ(KeyName(m.translation), KeyName(m.source)) << where << " -> " << m.translation.toStdString();
      EXPECT_EQ(m.translation.count('\n'), m.source.count('\n')) << where;
    }
  }
}

TEST_F(TranslationsTest, CommittedFilesAreUpToDate) {
  // The files in the tree are what make translations leaves: a text added in
  // the sources is in them, one removed is gone.
  for (const char* lang : kLanguages) {
    const QString name = QString("pelagor_%1.ts").arg(lang);
    auto key = [](const std::vector<Message>& ms) {
      QSet<QString> out;
      for (const Message& m : ms) out.insert(m.context + '\x1f' + m.source);
      return out;
    };
    EXPECT_EQ(key(ReadTs(QStringLiteral(PELAGOR_SOURCE_DIR "/translations/") + name)),
              key(ReadTs(dir_->filePath(name))))
        << name.toStdString() << ": run make translations";
  }
}

}  // namespace
