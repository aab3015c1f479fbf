/*
 * Runs the TCP service against a peer on the same machine, over real sockets. Incoming bytes go
 * through a receive ring, whole messages are entered in a dispatch queue, and handlers run when
 * the test drains that queue. Closes can be reported from another thread, so the tests wait for a
 * condition instead of assuming that it already holds. The ring and the socket class are also
 * tried on their own at the end.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <mutex>

#include "netframework/CChannel.h"
#include "netframework/CDispatchService.h"
#include "netframework/CTcpService.h"
#include "tests/support/Loopback.h"

namespace PzNetworkFramework {
namespace {

using namespace qiv::test;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Service = ETcpServiceResult;

constexpr std::uint32_t kRecorded = 1;
constexpr std::uint32_t kFailing = 2;
constexpr std::uint32_t kScripted = 3;

/// A service that records what its channel and its handlers see.
class RecordingService final : public CTcpService {
public:
    // Stops the service while the mutex and the list of closes still exist, because a closing
    // channel writes to both. The base destructor would run too late for that.
    ~RecordingService() override { stopService(); }

    using CTcpService::drainDispatchQueue;

    std::vector<int> closes() const {
        const std::lock_guard lock(mutex_);
        return closes_;
    }
    // Tells whether at least count entries are waiting, by asking if the rest of the queue's
    // length would still fit. For a count of 1 and a length of 4096 it asks about 4095 more: an
    // empty queue has room, a queue with one entry does not. The queue exists only after a start.
    bool queued(std::size_t count) const {
        return queue->isOverflowObjectQueue(CDispatchService::kQueueLength - count);
    }

    std::vector<Bytes> received;
    std::function<unsigned(MessageView)> script;
    CDispatchService* queue = nullptr;
    EDispatchServiceResult queueStartResult = EDispatchServiceResult::Done;

private:
    struct Channel final : CChannel {
        explicit Channel(RecordingService& owner) : service(owner) {}
        using CChannel::onClose;
        using CChannel::onConnect;
        void onConnect() override {}
        void onClose(SCloseStatus status) override {
            const std::lock_guard lock(service.mutex_);
            service.closes_.push_back(status);
        }
        RecordingService& service;
    };

    struct Queue final : CDispatchService {
        Queue() : CDispatchService(true) {}
        void onCreateService() override { setErrorCode(startResult); }
        void onDestroyService() override {}
        EDispatchServiceResult startResult{};
    };

    // Needs the queue pointer, so callbackCreateDispatchService must have run before. The
    // recording handler copies the bytes because it is handed a mere view of them.
    void onCreateService() override {
        queue->addMessage({kRecorded, "recorded", [this](CChannel&, MessageView message) {
                               received.emplace_back(message.begin(), message.end());
                               return kHandlerGoOn;
                           }});
        queue->addMessage({kFailing, "failing", [](CChannel&, MessageView) { return kHandlerFailed; }});
        queue->addMessage({kScripted, "scripted", [this](CChannel&, MessageView message) { return script(message); }});
    }
    void onDestroyService() override {}
    std::unique_ptr<CChannel> callbackCreateChannel() override { return std::make_unique<Channel>(*this); }
    std::unique_ptr<CDispatchService> callbackCreateDispatchService() override {
        auto made = std::make_unique<Queue>();
        made->startResult = queueStartResult;
        queue = made.get();
        return made;
    }

    mutable std::mutex mutex_;
    std::vector<int> closes_;
};

class Connection : public testing::Test {
protected:
    void connect() {
        ASSERT_EQ(service.startService(LoopbackPeer::kHost, peer.port()), Service::Done);
        peer.accept();
    }

    /// Sends the messages in one write, and waits until all are queued.
    void arrive(const std::vector<Bytes>& messages) {
        // The wait counts whatever is in the queue, so entries left from before would end it too
        // early. Drain first.
        peer.write(joined(messages));
        ASSERT_TRUE(eventually([&] { return service.queued(messages.size()); }));
    }

    void awaitClose() {
        ASSERT_TRUE(eventually([&] { return channel().isAvailable(); }));
    }

    CChannel& channel() { return *service.getChannel(); }

    // Declared before the service and so destroyed after it: the service stops while its peer
    // still exists.
    LoopbackPeer peer;
    RecordingService service;
};

TEST_F(Connection, ASplitMessageWaitsForItsEnd) {
    connect();
    const Bytes message = frame(kRecorded, 40);
    // The pieces end inside the length field and one byte before the end of the 40. The pause
    // gives a wrong delivery time to show.
    for (const auto& [from, to] : {std::pair{0, 2}, {2, 39}}) {
        peer.write({message.begin() + from, message.begin() + to});
        std::this_thread::sleep_for(20ms);
        EXPECT_FALSE(service.queued(1));
    }
    arrive({{message.back()}});
    service.drainDispatchQueue();
    EXPECT_THAT(service.received, ElementsAre(message));
}

TEST_F(Connection, MessagesAcrossTheRingsEndArriveWhole) {
    ASSERT_EQ(service.setBufferLevel("Normal"), Service::Done);
    // The end falls in the length, in the id, in the payload, before the last byte, and between two messages.
    for (const std::uint32_t beforeEnd : {1, 3, 6, 2000, 4095, 4096}) {
        SCOPED_TRACE(beforeEnd);
        connect();
        std::vector<Bytes> sent(5, frame(kRecorded, 3000));
        // These two fill the ring's 20480 bytes up to the chosen distance from its end.
        const std::uint32_t gap = 20480 - 5 * 3000 - beforeEnd;
        // With beforeEnd at 1 the gap is 5479, split into 2739 and 2740 bytes, so 20479 bytes are
        // used and the 4096-byte message crosses the end after its first byte. At 4096 it ends
        // exactly there, and the 9-byte message starts at the front.
        sent.insert(sent.end(), {frame(kRecorded, gap / 2), frame(kRecorded, gap - gap / 2)});
        sent.insert(sent.end(), {frame(kRecorded, 4096), frame(kRecorded, 9)});
        for (const Bytes& message : sent) {
            arrive({message});
            service.drainDispatchQueue();
        }
        EXPECT_EQ(std::exchange(service.received, {}), sent);
        service.stopService();
    }
}

TEST_F(Connection, ImpossibleLengthsCloseIt) {
    // Removing the first four bytes of a frame leaves its id, which the service then reads as a
    // length. Lengths below the 8-byte header or above 4096 must close the connection, though
    // nothing else has arrived.
    for (const std::uint32_t length : {0U, 5U, 7U, 4097U, 0xFFFFFFFFU}) {
        connect();
        Bytes header = frame(length);
        header.erase(header.begin(), header.begin() + 4);
        peer.write(header);
        awaitClose();
        service.stopService();
    }
    EXPECT_EQ(service.closes(), std::vector<int>(5, CChannel::kCloseDispatchFailed));
}

TEST_F(Connection, APeersCloseIsReportedOnce) {
    connect();
    peer.hangUp();
    awaitClose();
    EXPECT_EQ(channel().doSend(frame(kRecorded)), CChannel::Result::WrongState);
    EXPECT_EQ(service.stopService(), Service::Done);
    EXPECT_THAT(service.closes(), ElementsAre(CChannel::kCloseReset));
}

TEST_F(Connection, APeerThatStopsReadingGetsEverythingLaterInOrder) {
    connect();
    std::vector<Bytes> accepted;
    // Twice, so that the second round wraps the send ring.
    for (int round = 0; round < 2; ++round) {
        // Sends until the ring refuses. The ids differ, so lost or swapped messages show up, and a
        // refused message must leave no part of itself in the stream, or the next round would not
        // match. Once the peer has read everything, there is room for the second round.
        for (std::uint32_t id = 0; channel().doSend(frame(id, 4001)) == CChannel::Result::Done; ++id) {
            accepted.push_back(frame(id, 4001));
        }
        const Bytes expected = joined(std::exchange(accepted, {}));
        EXPECT_GT(expected.size(), 760000U);
        EXPECT_TRUE(peer.read(expected.size()) == expected);
    }
    EXPECT_EQ(channel().doSend(Bytes(768001)), CChannel::Result::TooLarge);
    EXPECT_EQ(channel().doSend({}), CChannel::Result::BadArgument);
    EXPECT_THAT(service.closes(), IsEmpty());
}

TEST_F(Connection, TheQueueTakes4096EntriesAndNoMore) {
    connect();
    std::vector<Bytes> burst;
    for (std::uint32_t i = 0; i < CDispatchService::kQueueLength; ++i) burst.push_back(frame(kRecorded, 8 + i % 7));
    arrive(burst);
    service.drainDispatchQueue();
    EXPECT_TRUE(std::exchange(service.received, {}) == burst);

    arrive(burst);
    EXPECT_THAT(service.closes(), IsEmpty());
    // The queue is exactly full and the connection still open; this one message more closes it.
    // The entries still waiting are then dropped, so the drain delivers nothing.
    peer.write(frame(kRecorded));
    awaitClose();
    service.drainDispatchQueue();
    EXPECT_THAT(service.closes(), ElementsAre(CChannel::kCloseDispatchFailed));
    EXPECT_THAT(service.received, IsEmpty());
}

TEST_F(Connection, AFullReceiveRingClosesIt) {
    service.setBufferLevel("Small");
    connect();
    // Nothing is drained, so the messages keep their room in the ring, and 6 * 4096 = 24576 bytes
    // are more than it holds.
    peer.write(joined(std::vector(6, frame(kRecorded, 4096))));
    awaitClose();
    EXPECT_THAT(service.closes(), ElementsAre(CChannel::kCloseRecvOverflow));
}

TEST_F(Connection, HandlersCanPauseDeliveryOrCloseIt) {
    connect();
    service.script = [](MessageView) { return kHandlerStop; };
    // The first delivery ends at the scripted message, whose handler asks to stop, and leaves the
    // rest queued. The second delivers the 9-byte message and then meets the failing handler,
    // which closes the connection, so the 10-byte message never arrives.
    arrive({frame(kScripted), frame(kRecorded, 9), frame(kFailing), frame(kRecorded, 10)});
    service.queue->deliveryChannel();
    EXPECT_THAT(service.received, IsEmpty());
    service.queue->deliveryChannel();
    EXPECT_THAT(service.received, ElementsAre(frame(kRecorded, 9)));
    EXPECT_THAT(service.closes(), ElementsAre(CChannel::kCloseHandlerFailed));
}

TEST_F(Connection, AMessageStaysReadableWhileItsConnectionEnds) {
    const std::function<void()> endings[] = {[&] { peer.hangUp(), awaitClose(); }, [&] { service.stopService(); }};
    for (const auto& end : endings) {
        connect();
        Bytes seen;
        // The connection ends while the handler still holds its view, and the bytes are copied
        // only afterwards. They must therefore outlive the close, while the message behind them is
        // dropped.
        service.script = [&](MessageView message) {
            end();
            seen.assign(message.begin(), message.end());
            return kHandlerGoOn;
        };
        arrive({frame(kScripted, 100), frame(kRecorded)});
        service.drainDispatchQueue();
        EXPECT_EQ(seen, frame(kScripted, 100));
        EXPECT_THAT(service.received, IsEmpty());
        service.stopService();
    }
}

TEST_F(Connection, RepeatedConnectsAndStopsAreQuickAndLeakNoDescriptor) {
    // Listing the directory opens a descriptor itself, but it does so in both counts, so the
    // comparison holds.
    const auto openDescriptors = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); };
    const auto before = openDescriptors();
    const auto start = std::chrono::steady_clock::now();
    constexpr std::size_t kRounds = 60;
    for (std::size_t round = 0; round < kRounds; ++round) {
        connect();
        peer.write(frame(kRecorded, 500));
        channel().doSend(frame(kRecorded, 500));
        // The rounds take turns: the peer hangs up, this side closes, or the stop alone ends the
        // connection. Whichever comes first, one close is reported for each round.
        if (round % 3 == 0) peer.hangUp();
        if (round % 3 == 1) channel().doClose(CChannel::kCloseSendFailed);
        service.drainDispatchQueue();
        ASSERT_EQ(service.stopService(), Service::Done);
    }
    peer.hangUp();
    EXPECT_EQ(service.closes().size(), kRounds);
    EXPECT_EQ(openDescriptors(), before);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 20s) << "a stop waited for the poll's time-out";
}

TEST_F(Connection, AFailedStartReportsNoCloseAndLeavesTheServiceUsable) {
    LoopbackPeer dead;
    // The port was in use a moment ago and has no listener now, so the connect is refused at once.
    dead.stopListening();
    EXPECT_EQ(service.startService(LoopbackPeer::kHost, dead.port()), Service::ConnectFailed);
    EXPECT_EQ(service.getErrorCode(), ECONNREFUSED);
    EXPECT_EQ(service.getChannel(), nullptr);
    EXPECT_EQ(service.stopService(), Service::NotRunning);
    EXPECT_EQ(service.setBufferLevel("Huge"), Service::BadArgument);

    // The failed start must not spoil this one. While it runs, a second start, a new port and a
    // second connect are refused, and the connection still delivers.
    connect();
    EXPECT_EQ(service.startService(LoopbackPeer::kHost, peer.port()), Service::AlreadyRunning);
    EXPECT_EQ(service.setPort(1), Service::AlreadyRunning);
    EXPECT_EQ(channel().doConnect(LoopbackPeer::kHost, dead.port()), CChannel::Result::WrongState);
    arrive({frame(kRecorded)});
    EXPECT_THAT(service.closes(), IsEmpty());
}

TEST_F(Connection, AStartThatFailsAfterTheConnectHangsUpUnannounced) {
    service.queueStartResult = EDispatchServiceResult::Failed;
    EXPECT_EQ(service.startService(LoopbackPeer::kHost, peer.port()), Service::StartFailed);
    // The connect had already succeeded, so the peer can accept. Its empty read is the end of the
    // stream, left by the failed start.
    peer.accept();
    EXPECT_THAT(peer.read(1), IsEmpty());
    EXPECT_THAT(service.closes(), IsEmpty());
}

TEST(Ring, KeepsEachDatagramsSenderAcrossItsEnd) {
    CRotativeBuffer ring;
    // The end falls in the first lap's last address, and in the second lap's last message.
    const std::size_t stored = 2049;
    for (std::uint16_t port = 1; port <= 21; ++port) {
        const Bytes datagram = frame(port, stored - CRotativeBuffer::kAddressSize);
        const CInetAddress sender("10.1.2.3", port);
        // The order matters: the datagram is copied to the tail, the tail moves past it, the
        // sender is stored right behind, and the mark then takes in both. The copy does not check
        // the room at the tail, so the ring must offer a whole datagram in one piece, even near
        // its end.
        std::ranges::copy(datagram, ring.getTailRecvPtr().begin());
        ring.forwardTailRecvPtr(datagram.size());
        ASSERT_EQ(ring.addRecvBuffer(sender), CRotativeBuffer::Result::Done);
        ring.forwardMarkRecvPtr(stored);

        CInetAddress from;
        EXPECT_TRUE(std::ranges::equal(ring.getMessage(from).value(), datagram));
        EXPECT_EQ(from, sender);
        ring.delMessage(stored);
    }
}

TEST(Socket, RefusesWhatItCannotDo) {
    CSocketImpl socket;
    EXPECT_EQ(socket.connect("127.0.0.1", 1), SocketResult::NoSocket);
    socket.create(SOCK_STREAM);
    EXPECT_EQ(socket.connect("127.0.0.1", 0), SocketResult::BadAddress);
    EXPECT_EQ(socket.connect("", 1), SocketResult::BadAddress);
    EXPECT_EQ(socket.send(frame(1)).result, SocketResult::Failed);
    EXPECT_EQ(socket.toString(), "Invalid Address");
}

TEST(Socket, WritingToAClosedPeerFailsWithoutASignal) {
    LoopbackPeer peer;
    CSocketImpl socket;
    socket.create(SOCK_STREAM);
    ASSERT_EQ(socket.connect("localhost", peer.port()), SocketResult::Done);
    bool nodelay = false;
    EXPECT_EQ(socket.setTcpNodelay(true), SocketResult::Done);
    EXPECT_TRUE(socket.getTcpNodelay(nodelay) == SocketResult::Done && nodelay);
    peer.accept();
    peer.hangUp();
    // The first sends may still succeed, as the system learns only from the peer's answer that
    // nobody is reading. Hence the retries. A SIGPIPE would end the whole test program before
    // EPIPE could be read.
    EXPECT_TRUE(eventually([&] { return socket.send(frame(1)).result == SocketResult::ConnectionFailed; }));
    EXPECT_EQ(socket.getErrorCode(), EPIPE);
}

TEST(Socket, ExchangesDatagrams) {
    CSocketImpl sender, receiver;
    for (CSocketImpl* socket : {&sender, &receiver}) {
        socket->create(SOCK_DGRAM);
        // Port 0 lets the system choose a free one, so the tests below ask getLocalAddress for the
        // real address.
        socket->bind("127.0.0.1", 0);
    }
    EXPECT_EQ(receiver.available(), SocketResult::NothingToRead);
    ASSERT_EQ(sender.sendTo(frame(7), receiver.getLocalAddress()).result, SocketResult::Done);
    Bytes datagram(8);
    CInetAddress from;
    receiver.recvFrom(datagram, from);
    EXPECT_EQ(datagram, frame(7));
    EXPECT_EQ(from, sender.getLocalAddress());
}

}  // namespace
}  // namespace PzNetworkFramework
