// The gateway client: what a server answered (status and page), a refusal and a silence told
// apart, the request arriving as it was written.
#include "platform/Http.h"
#include "support/FakeServers.h"

#include <gtest/gtest.h>

using sdtest::FakeHttp;

TEST(HttpTest, AnAnswerComesBackWithItsStatusAndPage)
{
    // Only 200 among these rows counts as ok(); 503 and 404 are still answered, so their status
    // and page must come through as well.
    struct Case {
        int status;
        QByteArray body;
        bool ok;
    } cases[] = {{200, "Message GID=42 queued", true}, {503, "<html>busy</html>", false}, {404, "", false}};
    for (const Case& c : cases) {
        FakeHttp server({c.status, c.body});
        // The target holds %20 and %26 on purpose: decoding %26 on the way would turn msg=a&b into
        // two parameters, so the server must see the escapes unchanged.
        const sd::http::Response r = sd::http::Get(server.base() + "/api/send.php?to=98%2047&msg=a%26b", 10);
        EXPECT_TRUE(r.answered) << c.status;
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.body, c.body);
        EXPECT_EQ(r.ok(), c.ok);
        ASSERT_EQ(server.requests().size(), 1);
        EXPECT_EQ(server.requests()[0], "/api/send.php?to=98%2047&msg=a%26b");
    }
}

TEST(HttpTest, ARefusedAndASilentGatewayAreToldApart)
{
    const sd::http::Response refused = sd::http::Get(QStringLiteral("http://127.0.0.1:%1/x").arg(sdtest::closedPort()), 10);
    EXPECT_FALSE(refused.answered);
    EXPECT_TRUE(refused.unreachable);
    EXPECT_FALSE(refused.timedOut);

    // The third field keeps the server from answering, and the one-second limit lets the timeout
    // show quickly.
    FakeHttp silent({200, "", true});
    const sd::http::Response late = sd::http::Get(silent.base() + "/x", 1);
    EXPECT_FALSE(late.answered);
    EXPECT_TRUE(late.timedOut);
    EXPECT_FALSE(late.unreachable);

    // A scheme other than http must also end unanswered, with a text in error.
    const sd::http::Response other = sd::http::Get("ftp://127.0.0.1/x", 1);
    EXPECT_FALSE(other.answered);
    EXPECT_FALSE(other.error.isEmpty());
}
