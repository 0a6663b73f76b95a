<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Chẩn đoán</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Bộ đếm</translation>
    </message>
</context>
<context>
    <name>DiagnosticsBody</name>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>rảnh</translation>
    </message>
    <message>
        <source>dialling</source>
        <translation>đang quay số</translation>
    </message>
    <message>
        <source>ringing out</source>
        <translation>đang đổ chuông đi</translation>
    </message>
    <message>
        <source>ringing in</source>
        <translation>đang đổ chuông đến</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>đã kết nối</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>đã kết thúc</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>không rõ</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No codec negotiated yet</source>
        <translation>Chưa thoả thuận codec nào</translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>%1 · encrypted</source>
        <translation>%1 · đã mã hoá</translation>
    </message>
    <message>
        <source>%1 · sending payload %2, receiving %3</source>
        <translation>%1 · gửi payload %2, nhận %3</translation>
    </message>
    <message>
        <source>%1 (%2 in all)</source>
        <translation>%1 (tổng cộng %2)</translation>
    </message>
    <message>
        <source>Registrations accepted</source>
        <translation>Đăng ký được chấp nhận</translation>
    </message>
    <message>
        <source>Registrations refused</source>
        <translation>Đăng ký bị từ chối</translation>
    </message>
    <message>
        <source>Calls arrived</source>
        <translation>Cuộc gọi đến</translation>
    </message>
    <message>
        <source>Calls placed</source>
        <translation>Cuộc gọi đi</translation>
    </message>
    <message>
        <source>Calls answered</source>
        <translation>Cuộc gọi được nghe</translation>
    </message>
    <message>
        <source>Calls missed</source>
        <translation>Cuộc gọi nhỡ</translation>
    </message>
    <message>
        <source>Calls refused</source>
        <translation>Cuộc gọi bị từ chối</translation>
    </message>
    <message>
        <source>Calls failed</source>
        <translation>Cuộc gọi thất bại</translation>
    </message>
    <message>
        <source>Requests to this phone</source>
        <translation>Yêu cầu tới điện thoại này</translation>
    </message>
    <message>
        <source>Requests turned away</source>
        <translation>Yêu cầu bị từ chối</translation>
    </message>
    <message>
        <source>Webhooks delivered</source>
        <translation>Webhook đã gửi</translation>
    </message>
    <message>
        <source>Webhooks failed</source>
        <translation>Webhook thất bại</translation>
    </message>
    <message>
        <source>Webhooks dropped</source>
        <translation>Webhook bị bỏ</translation>
    </message>
    <message>
        <source>Nothing here matches what you typed.</source>
        <translation>Không có gì ở đây khớp với nội dung bạn nhập.</translation>
    </message>
    <message>
        <source>Nothing yet. This window starts empty every time it is opened.</source>
        <translation>Chưa có gì. Cửa sổ này luôn trống mỗi khi được mở.</translation>
    </message>
    <message>
        <source>Copy the message</source>
        <translation>Sao chép thông điệp</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Cuộc gọi</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Empty the search</source>
        <translation>Xoá nội dung tìm kiếm</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xoá sạch</translation>
    </message>
    <message>
        <source>Calls are kept until this window is closed.</source>
        <translation>Các cuộc gọi được giữ cho tới khi đóng cửa sổ này.</translation>
    </message>
    <message>
        <source>from %1 over %2</source>
        <translation>từ %1 qua %2</translation>
    </message>
    <message>
        <source>to %1 over %2</source>
        <translation>tới %1 qua %2</translation>
    </message>
    <message numerus="yes">
        <source>%n older message(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n thông điệp cũ hơn đã bị bỏ để giữ cửa sổ này gọn nhẹ.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older call(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n cuộc gọi cũ hơn đã bị bỏ để giữ cửa sổ này gọn nhẹ.</numerusform>
        </translation>
    </message>
    <message>
        <source>No audio yet</source>
        <translation>Chưa có âm thanh</translation>
    </message>
    <message>
        <source>The audio has stopped; these are its last figures.</source>
        <translation>Âm thanh đã dừng; đây là các số liệu cuối cùng.</translation>
    </message>
    <message>
        <source>RTP %1 → %2</source>
        <translation>RTP %1 → %2</translation>
    </message>
    <message>
        <source>Sent: %1 packets, %2, %3 lost</source>
        <translation>Đã gửi: %1 gói, %2, mất %3</translation>
    </message>
    <message>
        <source>Received: %1 packets, %2, %3 lost, %4 discarded</source>
        <translation>Đã nhận: %1 gói, %2, mất %3, loại bỏ %4</translation>
    </message>
    <message>
        <source>Jitter %1 · round trip %2</source>
        <translation>Jitter %1 · khứ hồi %2</translation>
    </message>
    <message>
        <source>The loss figure for what was sent is the far end&apos;s report, not ours.</source>
        <translation>Số liệu mất gói của phần đã gửi là báo cáo của đầu bên kia, không phải của chúng ta.</translation>
    </message>
    <message>
        <source>Totals since start</source>
        <translation>Tổng cộng từ khi khởi động</translation>
    </message>
</context>
<context>
    <name>SettingsDiagnostics</name>
    <message>
        <source>Debugging</source>
        <translation>Gỡ lỗi</translation>
    </message>
    <message>
        <source>Open the diagnostics</source>
        <translation>Mở cửa sổ chẩn đoán</translation>
    </message>
    <message>
        <source>Every SIP message this phone sends or receives, while it is happening, with the audio statistics of the calls that are up. It collects only while it is open and keeps nothing after it closes.</source>
        <translation>Mọi thông điệp SIP mà điện thoại này gửi hoặc nhận, ngay khi diễn ra, cùng với thống kê âm thanh của các cuộc gọi đang có. Cửa sổ chỉ thu thập khi đang mở và không giữ lại gì sau khi đóng.</translation>
    </message>
    <message>
        <source>Logging</source>
        <extracomment>Heads everything about the log: how much detail it keeps, whether SIP traffic goes in, and where the file is</extracomment>
        <translation>Nhật ký</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Mức chi tiết nhật ký</translation>
    </message>
    <message>
        <source>Takes effect straight away, including on a call that is already up — which is the one you want the record of. The most detailed setting writes down every SIP message; it is large, and passwords are removed from it before anything is written, so the file is safe to send with a support request.</source>
        <translation>Có hiệu lực ngay, kể cả với cuộc gọi đang diễn ra — chính là cuộc gọi bạn muốn ghi lại. Mức chi tiết nhất ghi lại mọi thông điệp SIP; tệp sẽ lớn, và mật khẩu được loại bỏ trước khi ghi, nên tệp an toàn để gửi kèm yêu cầu hỗ trợ.</translation>
    </message>
    <message>
        <source>Send a copy to the system log</source>
        <translation>Gửi một bản sao vào nhật ký hệ thống</translation>
    </message>
    <message>
        <source>For a machine whose logs are collected centrally. The file below is written either way, and it is the one to attach to a support request.</source>
        <translation>Dành cho máy có nhật ký được thu thập tập trung. Tệp bên dưới vẫn được ghi dù thế nào, và đó là tệp cần đính kèm khi yêu cầu hỗ trợ.</translation>
    </message>
    <message>
        <source>To read it</source>
        <translation>Để đọc</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Cơ sở dữ liệu</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Bản ghi âm</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Nhật ký</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xoá sạch</translation>
    </message>
    <message>
        <source>Clear the log just before you reproduce a problem. Clearing cannot be undone.</source>
        <translation>Hãy xoá sạch nhật ký ngay trước khi bạn tái hiện sự cố. Không thể hoàn tác việc xoá sạch.</translation>
    </message>
</context>
</TS>
