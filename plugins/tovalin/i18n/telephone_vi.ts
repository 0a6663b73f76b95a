<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Số</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button on the strip that places the call.</extracomment>
        <translation>Gọi</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The key on a call in the strip that answers it.</extracomment>
        <translation>Nghe máy</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Giữ máy</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Bật tiếng</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Tắt tiếng</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Ghi âm</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Tiếp tục ghi âm</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Tạm dừng ghi âm</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <extracomment>The key on the strip that starts a transfer. The ellipsis says it asks where to first.</extracomment>
        <translation>Chuyển…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Gộp với %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Gộp tất cả</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Tách</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Từ chối</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Gác máy</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Gọi từ %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Không làm phiền đang bật — mọi cuộc gọi đến đều bị từ chối. Nhấp để tắt.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Không làm phiền: từ chối mọi cuộc gọi đến</translation>
    </message>
</context>
<context>
    <name>CallCard</name>
    <message>
        <source>Paused</source>
        <translation>Đã tạm dừng</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Đang nghe</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Hội nghị</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Ghi âm cuộc gọi này?</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Ghi âm</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Không ghi cuộc này</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Được chuyển bởi %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>Đang đổ chuông %1…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Đang chuyển tới %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>đang giữ máy bạn</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Gác máy</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Tiếp tục ghi âm</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Tạm dừng ghi âm</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Nghe máy</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Từ chối</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Bật tiếng</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Tắt tiếng</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Giữ máy</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Gác máy tất cả</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Chuyển…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Gộp với %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Gộp tất cả</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Tách</translation>
    </message>
    <message>
        <source>Hide keypad</source>
        <translation>Ẩn bàn phím số</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Bàn phím số</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>Không thể khi cuộc gọi đang giữ máy.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Tiếp tục thử</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Ngừng thử</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>Phím bấm không đi đến đâu khi bên kia đang giữ máy bạn.</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>Micrô của bạn đang tắt.</translation>
    </message>
    <message>
        <source>Take back</source>
        <extracomment>Stops a transfer under way and keeps the call here.</extracomment>
        <translation>Hủy chuyển</translation>
    </message>
</context>
<context>
    <name>CallLists</name>
    <message>
        <source>Incoming call</source>
        <translation>Cuộc gọi đến</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>Giữ máy và nghe</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Kết thúc và nghe</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Từ chối</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>Đang gọi với %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Giữ máy</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Từ chối</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Gác máy</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Lịch sử</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Gọi</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Gọi</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Số</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Xoá số</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Hiện các cuộc gọi gần đây</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Ẩn các cuộc gọi gần đây</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Ẩn phím quay số</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Hiện phím quay số</translation>
    </message>
    <message>
        <source>No sound device could be opened: calls are silent here.</source>
        <translation>Không mở được thiết bị âm thanh nào: cuộc gọi ở đây sẽ không có tiếng.</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Sẽ thử lại sau ít phút.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Điện thoại này chưa được thiết lập. Hãy mở Cài đặt để thêm tài khoản của bạn.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Gọi từ %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Không làm phiền</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Không làm phiền đang bật — mọi cuộc gọi đến đều bị từ chối. Nhấp để tắt.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Không làm phiền: từ chối mọi cuộc gọi đến</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>It connects as soon as there is a network.</source>
        <translation>Sẽ kết nối ngay khi có mạng.</translation>
    </message>
</context>
<context>
    <name>HistoryAct</name>
    <message>
        <source>History</source>
        <translation>Lịch sử</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>History</source>
        <translation>Lịch sử</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history</extracomment>
        <translation>Nhỡ</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>A filter over the call history: the incoming calls this telephone refused, whether somebody pressed Reject or it answered for them under do not disturb.</extracomment>
        <translation>Đã từ chối</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>Gọi đến</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>Gọi đi</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Tất cả cuộc gọi</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>Gọi đến</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>Gọi đi</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Cuộc gọi nhỡ</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Không trả lời</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Đã từ chối</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Bận hoặc đã từ chối</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Đã được nghe ở máy khác</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Không thực hiện được</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Tổng đài đã trả lời</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Đã tự động nghe máy</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 phút %2 giây</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 giây</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Hôm qua, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The date of a call this year: day and month name</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <translation>d MMMM</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n lần thử</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 — đường dây này không còn; cuộc gọi sẽ đi trên đường dây hiện tại</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>Không thể mở lịch sử cuộc gọi, nên không thể hiển thị các cuộc gọi gần đây. Điện thoại vẫn hoạt động bình thường.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Không có cuộc gọi nào khớp với nội dung bạn nhập.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Chưa có cuộc gọi nào thuộc loại đó.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Chưa có cuộc gọi nào. Mọi cuộc gọi bạn thực hiện hoặc nhận sẽ được liệt kê ở đây.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Xoá nội dung tìm kiếm</translation>
    </message>
    <message>
        <source>Show earlier calls</source>
        <translation>Hiện các cuộc gọi trước đó</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Thêm vào danh bạ</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>Nghe bản ghi âm</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Xoá cuộc gọi này</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Gọi</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Xoá cuộc gọi này?</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>Cuộc gọi tới %1 sẽ bị xoá khỏi lịch sử và không thể lấy lại. Bản ghi âm của cuộc gọi, nếu có, vẫn còn trong thư viện.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Huỷ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xoá</translation>
    </message>
</context>
<context>
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Tài khoản</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Chưa có tài khoản nào. Hãy thêm tài khoản mà nhà cung cấp hoặc quản trị viên đã cấp cho bạn.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Dùng tài khoản này</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Ngắt kết nối</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Kết nối</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Chuyển lên</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Chuyển xuống</translation>
    </message>
</context>
<context>
    <name>SettingsAudio</name>
    <message>
        <source>No sound device could be opened on this computer, so calls are silent: nothing you say is sent and nothing the other side says is heard. Connect one and start the phone again.</source>
        <translation>Không mở được thiết bị âm thanh nào trên máy tính này, nên cuộc gọi không có tiếng: những gì bạn nói không được gửi đi và không nghe được những gì bên kia nói. Hãy kết nối một thiết bị rồi khởi động lại điện thoại.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrô</translation>
    </message>
    <message>
        <source>Your system&apos;s microphone is in use until this one is plugged back in.</source>
        <translation>Micrô của hệ thống được dùng cho tới khi micrô này được cắm lại.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Hãy nói gì đó — thanh này chuyển động khi micrô nghe thấy bạn.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Âm lượng</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Loa</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Không thể khi đang có cuộc gọi</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Thử</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>Loa của hệ thống được dùng cho tới khi loa này được cắm lại</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Nhạc chuông</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Đổ chuông bằng âm thanh của riêng bạn</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Chọn nhạc chuông</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.WAV)</source>
        <translation>Tệp âm thanh (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tất cả tệp (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>Giống như loa</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>Tiếng chuông phát qua loa của bạn cho tới khi thiết bị này được cắm lại.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Âm thanh khác</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>Âm báo số máy bận, cuộc gọi đã kết thúc, và cuộc gọi được tự động nghe thay bạn.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Thay đổi bất kỳ mục nào trong số này có hiệu lực ngay, cả khi đang trong cuộc gọi lẫn khi không.</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Trở về các thiết bị của hệ thống, nhạc chuông đi kèm điện thoại và mức âm lượng ban đầu</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Khôi phục mặc định</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Định dạng âm thanh</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>Được đề xuất theo thứ tự này. Đầu bên kia chọn từ những gì bạn đề xuất.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>băng rộng</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Chuyển lên</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Chuyển xuống</translation>
    </message>
    <message>
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>Các định dạng này được thoả thuận khi cuộc gọi bắt đầu, nên thay đổi sẽ áp dụng từ cuộc gọi tiếp theo.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Cuộc gọi chờ</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Điều gì xảy ra khi có người gọi trong lúc bạn đang trong một cuộc gọi. Cuộc gọi liên lạc nội bộ từ chính tổng đài của bạn luôn được chuyển tới — đó là cách cuộc gọi thực hiện từ bảng CTI đến được điện thoại này.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Tự động quay số lại</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Khi cuộc gọi không thông được, khung cuộc gọi sẽ đề nghị tiếp tục quay số cho tới khi thông.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Chờ giữa các lần thử: %n giây</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Bỏ cuộc sau: %n phút</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Lịch sử</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>Nhật ký cuộc gọi là bằng chứng, nên không có gì bị xoá khỏi đó trừ khi bạn yêu cầu ở đây.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Thời gian lưu giữ</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Xoá sạch lịch sử cuộc gọi</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Xoá mọi cuộc gọi cùng lúc, bất kể thời gian ở trên là bao nhiêu.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Xoá sạch lịch sử cuộc gọi?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xoá sạch</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Mọi cuộc gọi đều bị xoá. Không có gì khác bị ảnh hưởng.</translation>
    </message>
</context>
<context>
    <name>Telephone</name>
    <message>
        <source>Accounts</source>
        <translation>Tài khoản</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Thiết bị</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Cuộc gọi</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Danh bạ và cuộc gọi</translation>
    </message>
</context>
</TS>
