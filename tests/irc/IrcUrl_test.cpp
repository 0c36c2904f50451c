#include "irc/IrcUrl.h"

#include <gtest/gtest.h>

TEST(IrcUrl, PlainAndTlsServersWithTheirDefaultPortsAndTheChannel)
{
    const auto plain = IrcUrl::Parse(QStringLiteral("irc://irc.example.org/#quillo"), nullptr);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->Host, QStringLiteral("irc.example.org"));
    EXPECT_EQ(plain->Port, 6667);
    EXPECT_FALSE(plain->Tls);
    EXPECT_EQ(plain->Channel, QByteArray("#quillo"));

    const auto tls =
        IrcUrl::Parse(QStringLiteral("ircs://127.0.0.1:7000/%23Quillo-Night"), nullptr);
    ASSERT_TRUE(tls);
    EXPECT_EQ(tls->Host, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(tls->Port, 7000);
    EXPECT_TRUE(tls->Tls);
    EXPECT_EQ(tls->Channel, QByteArray("#Quillo-Night"));

    const auto tlsDefault = IrcUrl::Parse(QStringLiteral("IRCS://server/#q"), nullptr);
    ASSERT_TRUE(tlsDefault);
    EXPECT_EQ(tlsDefault->Port, 6697);
}

TEST(IrcUrl, AnythingElseIsRefusedWithAReason)
{
    const char* bad[] = {"",
                         "http://server/#q",
                         "irc://server",
                         "irc://server/",
                         "irc:///#q",
                         "irc://server/quillo",
                         "irc://server/#",
                         "irc://server:99999/#q",
                         "irc://user:secret@server/#q",
                         "irc://server/#a,b",
                         "irc://server/%23a%20b",
                         "irc://server/%23a%0D%0AQUIT",
                         "irc://server/x/#q"};
    for (const char* text : bad) {
        QString error;
        EXPECT_FALSE(IrcUrl::Parse(QString::fromLatin1(text), &error)) << text;
        EXPECT_FALSE(error.isEmpty()) << text;
        EXPECT_FALSE(error.contains(QStringLiteral("secret"))) << text;
    }
}
