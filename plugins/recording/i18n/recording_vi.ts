<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>Recording</name>
    <message>
        <source>Recording</source>
        <translation>Ghi âm</translation>
    </message>
</context>
<context>
    <name>SettingsRecording</name>
    <message>
        <source>Recording</source>
        <translation>Ghi âm</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Đường dây</translation>
    </message>
    <message>
        <source>There are no lines yet.</source>
        <translation>Chưa có đường dây nào.</translation>
    </message>
    <message>
        <source>Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.</source>
        <translation>Ghi âm bắt đầu khi cuộc gọi được nghe máy và không bao giờ trước đó, nên tiếng chuông và các số bạn quay không có trong tệp.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Sự đồng ý</translation>
    </message>
    <message>
        <source>In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.</source>
        <translation>Ở nhiều nơi — phần lớn châu Âu, và một số bang của Mỹ — ghi âm cuộc hội thoại mà không báo cho bên kia là vi phạm pháp luật. Đây là quyết định của bạn.</translation>
    </message>
    <message>
        <source>The shipped chime</source>
        <translation>Tiếng chuông đi kèm</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Chọn…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Khôi phục</translation>
    </message>
    <message>
        <source>With nothing chosen the phone plays a short chime.</source>
        <translation>Khi chưa chọn gì, điện thoại phát một tiếng chuông ngắn.</translation>
    </message>
    <message numerus="yes">
        <source>Tone interval: %n second(s)</source>
        <translation>
            <numerusform>Khoảng cách tiếng bíp: %n giây</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the notice in the recording</source>
        <translation>Giữ lời thông báo trong bản ghi âm</translation>
    </message>
    <message>
        <source>The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.</source>
        <translation>Lời thông báo và tiếng bíp được phát cho những người trong cuộc gọi. Bật tuỳ chọn này thì chúng cũng có trong tệp.</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Hội nghị</translation>
    </message>
    <message>
        <source>A file for each person</source>
        <translation>Mỗi người một tệp</translation>
    </message>
    <message>
        <source>A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.</source>
        <translation>Một cuộc gọi là một tệp stereo: bạn trên một kênh và mọi người khác trên kênh còn lại. Trong hội nghị, kênh thứ hai là bản trộn, nên một tệp riêng cho mỗi người là điều giúp bản chép lời cho biết ai đã nói gì.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Lưu giữ</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Thời gian lưu giữ</translation>
    </message>
    <message>
        <source>Storage limit</source>
        <translation>Giới hạn dung lượng lưu trữ</translation>
    </message>
    <message>
        <source>Per-person files</source>
        <translation>Tệp riêng từng người</translation>
    </message>
    <message>
        <source>Disk space threshold</source>
        <translation>Ngưỡng dung lượng ổ đĩa</translation>
    </message>
    <message>
        <source>A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.</source>
        <translation>Bản ghi âm bạn đã ghim không bao giờ bị xoá bởi bất kỳ quy tắc nào trong số này, và vẫn được tính vào giới hạn. Một giờ hội thoại khoảng 30 MB.</translation>
    </message>
    <message>
        <source>Choose the announcement</source>
        <translation>Chọn lời thông báo</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Tệp âm thanh (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tất cả tệp (*)</translation>
    </message>
</context>
</TS>
