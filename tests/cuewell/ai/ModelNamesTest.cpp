#include "Cuewell/ai/ModelNames.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ModelNames, NamesModelIds) {
    const std::pair<const char*, const char*> cases[] = {
        {"gpt-6-sol", "GPT-6 Sol"},
        {"gpt-5-mini", "GPT-5 Mini"},
        {"gemini-2.5-pro", "Gemini 2.5 Pro"},
        {"gpt", "Gpt"},
        {"", ""},
        {"GPT-x", "GPT-X"},
        {"--claude  opus-", "Claude Opus"},
        {"gpt-6.1-terra", "GPT-6.1 Terra"},
    };
    for (const auto& [id, name] : cases) {
        EXPECT_EQ(ModelNames::name(id), QString(name)) << id;
    }
}

TEST(ModelNames, ListsTheCodexCacheModels) {
    QTemporaryDir dir;
    const auto cacheWith = [&](const QByteArray& json) {
        QFile file(dir.filePath("models_cache.json"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(json);
        return file.fileName();
    };

    QByteArray many = R"({"fetched_at":"x","models":[)";
    many += R"({"slug":"gpt-6-sol","display_name":"gpt-6 sol fast","visibility":"list"},)";
    many += R"({"slug":"hidden","visibility":"hide"},{"slug":"bare"},)";
    for (int i = 0; i < 12; ++i) {
        many += QByteArray(R"({"slug":"m-)") + QByteArray::number(i) + R"(","visibility":"list"},)";
    }
    many.chop(1);
    many += "]}";
    const auto listed = ModelNames::codex(cacheWith(many));
    ASSERT_EQ(listed.size(), 8);
    EXPECT_EQ(listed[0], (ModelNames::Listed{"gpt-6-sol", "GPT-6 Sol Fast"}));
    EXPECT_EQ(listed[1], (ModelNames::Listed{"m-0", "M 0"}));
    EXPECT_EQ(listed[7].first, "m-6");

    EXPECT_TRUE(ModelNames::codex(dir.filePath("missing.json")).isEmpty());
    EXPECT_TRUE(ModelNames::codex(cacheWith("{not json")).isEmpty());
    EXPECT_TRUE(
        ModelNames::codex(cacheWith(R"({"models":[{"display_name":"no slug","visibility":"list"}]})")).isEmpty());
    EXPECT_TRUE(ModelNames::codex(cacheWith(R"({"models":{}})")).isEmpty());
}
