#include "localservice/http/Listener.h"

#include "local-service/RawConnection.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Testing {
namespace {

using Velmora::LocalService::Listener;

// Replies go out as headers and then a body; with Nagle's algorithm on, the body of a reply on a reused
// connection waits for the client's delayed acknowledgement (40 ms a request).
TEST(ListenerTest, AcceptedConnectionsSendAtOnceAndNeverBlockTheirReader) {
    Listener listener;
    const int port = listener.Bind("127.0.0.1", 0);
    ASSERT_GT(port, 0);
    EXPECT_FALSE(listener.Accept()) << "nobody has connected yet";

    RawConnection client(port, "127.0.0.3");
    ASSERT_TRUE(client.Connected());
    pollfd waiting{listener.Socket(), POLLIN, 0};
    ASSERT_EQ(poll(&waiting, 1, 5000), 1);
    const auto accepted = listener.Accept();
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->peer.ip, "127.0.0.3");

    int noDelay = 0;
    socklen_t length = sizeof noDelay;
    ASSERT_EQ(getsockopt(accepted->socket, IPPROTO_TCP, TCP_NODELAY, &noDelay, &length), 0);
    EXPECT_EQ(noDelay, 1);
    EXPECT_TRUE(fcntl(accepted->socket, F_GETFL) & O_NONBLOCK);
    close(accepted->socket);
}

} // namespace
} // namespace Testing
