<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>Capture</name>
    <message>
        <source>Capture</source>
        <translation>Thu từ ứng dụng</translation>
    </message>
</context>
<context>
    <name>CaptureBar</name>
    <message>
        <source>Recording %1 — press to stop</source>
        <translation>Đang ghi âm %1 — nhấn để dừng</translation>
    </message>
    <message>
        <source>Record a conversation happening in another application</source>
        <translation>Ghi âm một cuộc hội thoại đang diễn ra trong ứng dụng khác</translation>
    </message>
</context>
<context>
    <name>CapturePage</name>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Bản dựng này chưa thể ghi âm các ứng dụng khác trên hệ thống này.</translation>
    </message>
    <message>
        <source>Switch it on in Settings to record a conversation happening in another application.</source>
        <translation>Hãy bật trong Cài đặt để ghi âm một cuộc hội thoại đang diễn ra trong ứng dụng khác.</translation>
    </message>
    <message>
        <source>The telephone is using the sound card. Capture waits for it.</source>
        <translation>Điện thoại đang dùng card âm thanh. Chức năng thu từ ứng dụng sẽ chờ.</translation>
    </message>
    <message>
        <source>Waiting for a conversation in another application.</source>
        <translation>Đang chờ một cuộc hội thoại trong ứng dụng khác.</translation>
    </message>
    <message>
        <source>Ready. Press Record when a conversation starts.</source>
        <translation>Sẵn sàng. Nhấn Ghi âm khi cuộc hội thoại bắt đầu.</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Ứng dụng khác</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Thu từ ứng dụng</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Nhấn để đổi tên</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Dừng ghi âm</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Ghi âm cuộc hội thoại này</translation>
    </message>
</context>
<context>
    <name>CaptureStrip</name>
    <message>
        <source>Capture · waiting for a conversation</source>
        <translation>Thu từ ứng dụng · đang chờ cuộc hội thoại</translation>
    </message>
    <message>
        <source>Capture · ready</source>
        <translation>Thu từ ứng dụng · sẵn sàng</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Nhấn để đổi tên</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Dừng ghi âm</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Ghi âm cuộc hội thoại này</translation>
    </message>
</context>
<context>
    <name>NameCapture</name>
    <message>
        <source>Name this recording</source>
        <translation>Đặt tên cho bản ghi âm này</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>This is what the recording is listed under. It can be changed later in the recordings window.</source>
        <translation>Đây là tên bản ghi âm được liệt kê. Có thể thay đổi sau trong cửa sổ bản ghi âm.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
</context>
<context>
    <name>RecordKey</name>
    <message>
        <source>Another application</source>
        <translation>Ứng dụng khác</translation>
    </message>
</context>
<context>
    <name>SettingsCapture</name>
    <message>
        <source>Never</source>
        <translation>Không bao giờ</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Luôn luôn</translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation>Hỏi tôi</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Bạn</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>Bên kia</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Thu từ ứng dụng</translation>
    </message>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Bản dựng này chưa thể ghi âm các ứng dụng khác trên hệ thống này.</translation>
    </message>
    <message>
        <source>Allow sound capture</source>
        <translation>Cho phép thu từ ứng dụng</translation>
    </message>
    <message>
        <source>Remind me to inform the others about recording</source>
        <translation>Nhắc tôi báo cho những người khác về việc ghi âm</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Tự động bắt đầu</translation>
    </message>
    <message>
        <source>What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.</source>
        <translation>Điều gì xảy ra khi nghe thấy một cuộc hội thoại trong ứng dụng khác. Hỏi cũng không mất gì: những giây trước khi bạn trả lời đã được giữ lại.</translation>
    </message>
    <message>
        <source>This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.</source>
        <translation>Bản dựng này chưa thể nhận biết khi nào một cuộc hội thoại bắt đầu trên hệ thống này. Những bản ghi âm bạn tự bắt đầu vẫn hoạt động bình thường.</translation>
    </message>
    <message>
        <source>Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else&apos;s meeting, so saying so is yours to do.</source>
        <translation>Mọi thứ máy tính phát ra đều được ghi âm, không chỉ cuộc hội thoại. Điện thoại này không thể thông báo việc ghi âm vào cuộc họp của người khác, nên việc báo cho họ là của bạn.</translation>
    </message>
    <message numerus="yes">
        <source>Before the start: %n second(s)</source>
        <translation>
            <numerusform>Trước lúc bắt đầu: %n giây</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.</source>
        <translation>Số giây được giữ lại từ trước khi bắt đầu ghi âm, để không mất gì trong lúc cuộc hội thoại đang được nhận biết.</translation>
    </message>
    <message>
        <source>Picture in the window</source>
        <translation>Hình ảnh trong cửa sổ</translation>
    </message>
    <message>
        <source>Picture at the foot</source>
        <translation>Hình ảnh ở chân cửa sổ</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>heading over the level meters</comment>
        <translation>Thử</translation>
    </message>
    <message>
        <source>The upper bar moves when you speak, the lower when something plays.</source>
        <translation>Thanh trên chuyển động khi bạn nói, thanh dưới khi có gì đó phát ra.</translation>
    </message>
    <message>
        <source>Applications that answer differently</source>
        <translation>Các ứng dụng có lựa chọn khác</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xoá</translation>
    </message>
    <message>
        <source>Delete the answer for %1?</source>
        <translation>Xoá lựa chọn cho %1?</translation>
    </message>
    <message>
        <source>%1 will follow the default again.</source>
        <translation>%1 sẽ lại theo mặc định.</translation>
    </message>
</context>
</TS>
