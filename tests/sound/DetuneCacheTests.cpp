// The measured detune kept on disk: found again for the same soundfont file, program and rate,
// and for nothing else.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "sound/DetuneCache.h"

namespace velqora {
namespace {

KeyDetune someDetune() {
    KeyDetune detune{};
    for (std::size_t key = 0; key < detune.size(); ++key) {
        detune[key] = static_cast<double>(key % 17) * 0.37 - 3.0;
    }
    return detune;
}

class DetuneCacheTest : public testing::Test {
  public:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        font_ = dir_.filePath(QStringLiteral("font.sf2"));
        writeFont("RIFF-not-really-a-soundfont");
    }
    void writeFont(const QByteArray& bytes) {
        QFile file(font_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QString folder() const { return dir_.filePath(QStringLiteral("cache")); }

    QTemporaryDir dir_;
    QString font_;
};

TEST_F(DetuneCacheTest, AStoredDetuneIsFoundForTheSameFileProgramAndRate) {
    const DetuneCache cache(folder());
    EXPECT_FALSE(cache.find(font_, 104, 48000.0)) << "nothing is kept before the first store";
    ASSERT_TRUE(cache.store(font_, 104, 48000.0, someDetune()));
    ASSERT_TRUE(cache.store(font_, 48, 44100.0, KeyDetune{}));
    const auto found = DetuneCache(folder()).find(font_, 104, 48000.0);
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, someDetune());
    EXPECT_EQ(*DetuneCache(folder()).find(font_, 48, 44100.0), KeyDetune{})
        << "the first entry is kept beside";
}

struct Miss {
    const char* what;
    std::function<void(DetuneCacheTest&, const QString& cacheFile)> change;
    int program = 104;
    double rate = 48000.0;
};

TEST_F(DetuneCacheTest, AnythingElseIsAMissAndTheNextStoreReplacesIt) {
    const std::vector<Miss> misses = {
        {"another program", [](DetuneCacheTest&, const QString&) {}, 105},
        {"another sample rate", [](DetuneCacheTest&, const QString&) {}, 104, 44100.0},
        {"the soundfont grew",
         [](DetuneCacheTest& t, const QString&) { t.writeFont("RIFF-longer-than-before"); }},
        {"the soundfont was rewritten",
         [](DetuneCacheTest& t, const QString&) {
             QFile file(t.font_);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                          QFileDevice::FileModificationTime));
         }},
        {"a damaged cache file",
         [](DetuneCacheTest&, const QString& cached) {
             QFile file(cached);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             file.write("{\"soundfont\": {\"path\"");
         }},
        {"a detune beyond belief",
         [](DetuneCacheTest&, const QString& cached) {
             QFile file(cached);
             ASSERT_TRUE(file.open(QIODevice::ReadOnly));
             QByteArray text = file.readAll();
             file.close();
             text.replace("-3,", "-3e300,");
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             file.write(text);
         }},
        {"the soundfont is gone", [](DetuneCacheTest& t, const QString&) { QFile::remove(t.font_); }},
    };
    for (const Miss& miss : misses) {
        SCOPED_TRACE(miss.what);
        QDir(folder()).removeRecursively();
        writeFont("RIFF-not-really-a-soundfont");
        const DetuneCache cache(folder());
        ASSERT_TRUE(cache.store(font_, 104, 48000.0, someDetune()));
        const QStringList files = QDir(folder()).entryList(QDir::Files);
        ASSERT_EQ(files.size(), 1);
        miss.change(*this, QDir(folder()).filePath(files.front()));
        EXPECT_FALSE(cache.find(font_, miss.program, miss.rate));
        if (QFile::exists(font_)) {
            ASSERT_TRUE(cache.store(font_, miss.program, miss.rate, KeyDetune{}));
            EXPECT_EQ(cache.find(font_, miss.program, miss.rate), KeyDetune{});
        } else {
            EXPECT_FALSE(cache.store(font_, miss.program, miss.rate, KeyDetune{}));
        }
    }
}

TEST_F(DetuneCacheTest, AFolderThatCannotBeMadeIsAFailedStore) {
    const QString blocker = dir_.filePath(QStringLiteral("a-file"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const DetuneCache cache(blocker + QStringLiteral("/cache"));
    EXPECT_FALSE(cache.store(font_, 104, 48000.0, someDetune()));
    EXPECT_FALSE(cache.find(font_, 104, 48000.0));
}

}  // namespace
}  // namespace velqora
