<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>Không thể khởi động điện thoại.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>Toàn bộ chi tiết có trong %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Tóm tắt</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>Tóm gọn</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Việc cần làm</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Chất lượng</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Danh mục</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Chủ đề</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Được nhắc đến</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Thẻ</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Cờ đỏ</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Bản dịch</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Câu hỏi</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Gợi ý</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Khác</translation>
    </message>
</context>
<context>
    <name>AutomationCard</name>
    <message>
        <source>any of them</source>
        <translation>bất kỳ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Chỉ khi tất cả các điều kiện này đều đúng</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Cái gì</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Thế nào</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Cái nào</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Bao nhiêu</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Giá trị</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Xoá điều kiện này</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Thêm điều kiện</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Hành động</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Lời nhắc</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Thẻ</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Bật</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>chép lời</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>hỏi một mô hình</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>gắn thẻ</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>dừng lại, không chạy thêm quy tắc nào</translation>
    </message>
    <message>
        <source>is</source>
        <translation>là</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>không là</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>chứa</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>ít nhất là</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>nhiều nhất là</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>có</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>không có</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>danh mục</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>các thẻ</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>các cờ đỏ</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>chiều cuộc gọi</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>tài khoản</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>độ dài tính bằng giây</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>số điện thoại</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>ngôn ngữ được nói</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>giờ bắt đầu</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>nguồn gốc</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Cuộc gọi đến · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Cuộc gọi đến</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Nghe máy</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Từ chối</translation>
    </message>
</context>
<context>
    <name>CallNotices</name>
    <message>
        <source>Recording %1</source>
        <translation>Đang ghi âm %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Hãy báo cho những người kia rằng bạn đang ghi âm. Điện thoại này không thể thông báo thay bạn.</translation>
    </message>
</context>
<context>
    <name>CallWords</name>
    <message>
        <source>Connected</source>
        <translation>Đã kết nối</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Đang kết nối…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Đang ngắt kết nối…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Chưa kết nối</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Ngoại tuyến</translation>
    </message>
    <message>
        <source>free</source>
        <translation>rảnh</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>đang đổ chuông</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>đang trong cuộc gọi</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>đường dây chưa đăng ký</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>đang hỏi tổng đài</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>tổng đài không có số này</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>tổng đài sẽ không báo trạng thái của đường dây này</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>tổng đài không phản hồi</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>Máy chủ đã từ chối tên người dùng hoặc mật khẩu này.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <translation>Máy chủ đã từ chối tài khoản này. Hãy kiểm tra mật khẩu và xem tài khoản có được phép đăng ký từ đây không.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>Máy chủ không biết tài khoản này.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>Không thể kết nối tới máy chủ. Hãy kiểm tra địa chỉ, cổng và mạng của bạn.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Không tìm thấy địa chỉ máy chủ đó. Hãy kiểm tra xem có gõ nhầm không.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>Máy chủ tạm thời không khả dụng.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Không thể xác minh chứng chỉ của máy chủ. Nếu quản trị viên máy chủ tự tạo chứng chỉ này, hãy bỏ chọn Xác minh chứng chỉ trong phần cài đặt Máy chủ.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Có mục nào đó trong các cài đặt này không hợp lệ.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Không thể đọc mật khẩu của tài khoản này từ kho khoá. Hãy mở khoá kho rồi kết nối lại.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>Máy chủ đã từ chối kết nối mà không rõ lý do.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <translation>
            <numerusform>%1: %2 (và %n tài khoản khác)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Đường dây %1</translation>
    </message>
    <message>
        <source>Calling…</source>
        <translation>Đang gọi…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Đang đổ chuông…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Cuộc gọi đến</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>Đang giữ máy</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>The far end has parked the call; shares a narrow line with the clock, so keep it short.</extracomment>
        <translation>Bên kia giữ máy</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>Trong hội nghị</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>Đang trong cuộc gọi</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Đã chuyển</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Máy bận</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Đã từ chối</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first.</extracomment>
        <translation>Đã được nghe ở máy khác</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Không trả lời</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Cuộc gọi nhỡ</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Không khả dụng</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Không có số này ở đây</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Không được phép</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Không có định dạng âm thanh chung</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>Máy chủ không thể kết nối cuộc gọi</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Không thể liên lạc</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <translation>Không có micrô hoặc loa</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Không thực hiện được</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Cuộc gọi đã kết thúc</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 đang bận. Bạn đã trở lại cuộc gọi.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>Không có %1. Bạn đã trở lại cuộc gọi.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 không trả lời. Bạn đã trở lại cuộc gọi.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Máy chủ của bạn không hề cho biết điều gì đã xảy ra với lần chuyển cuộc gọi này, đó là lỗi ở phía máy chủ. Cuộc gọi đã trở lại với bạn, và việc chuyển vẫn có thể thành công.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>Chuyển cuộc gọi không thành công. Bạn đã trở lại cuộc gọi.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>đang chờ đường dây</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>thử lại sau %n giây</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <translation>Lần thử %1 · %2</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Không có mạng</translation>
    </message>
    <message>
        <source>Waiting for the keyring to be unlocked</source>
        <translation>Đang chờ kho khoá được mở</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>Đã nghe thấy một cuộc hội thoại</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Ghi âm</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Luôn ghi âm ứng dụng này</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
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
    <name>DialWindow</name>
    <message>
        <source>Number</source>
        <translation>Số</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Gọi</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <translation>Cuộc gọi được nghe từ biểu ngữ và điều khiển từ khay thông báo.</translation>
    </message>
    <message>
        <source>The call is answered and controlled on the strip along the screen&apos;s edge.</source>
        <translation>Cuộc gọi được nghe và điều khiển trên thanh dọc theo cạnh màn hình.</translation>
    </message>
    <message>
        <source>The call is answered and controlled in the phone&apos;s window.</source>
        <translation>Cuộc gọi được nghe và điều khiển trong cửa sổ của điện thoại.</translation>
    </message>
    <message numerus="yes">
        <source>Calling in %n s…</source>
        <translation>
            <numerusform>Gọi sau %n giây…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Huỷ</translation>
    </message>
</context>
<context>
    <name>DoNotDisturbBand</name>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <translation>Không làm phiền — cuộc gọi đến bị từ chối</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Tắt</translation>
    </message>
</context>
<context>
    <name>FooterRow</name>
    <message>
        <source>More</source>
        <translation>Thêm</translation>
    </message>
</context>
<context>
    <name>LimitField</name>
    <message>
        <source>“%1” is not a limit this can keep. Type a number above 0, or leave the field empty for no limit; the limit stays as it was.</source>
        <translation>“%1” không phải là giới hạn có thể dùng ở đây. Hãy nhập một số lớn hơn 0, hoặc để trống ô này nếu không muốn giới hạn; giới hạn vẫn giữ như cũ.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Tovalin</source>
        <translation>Tovalin</translation>
    </message>
</context>
<context>
    <name>MenuEntryOffer</name>
    <message>
        <source>Add to the menu?</source>
        <translation>Thêm vào menu?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Điện thoại này là một tệp duy nhất, và môi trường máy tính sẽ không khởi động nó khi bạn nhấp đúp. Một mục trong menu ứng dụng giúp bạn tìm thấy nó ở nơi bạn tìm các chương trình khác.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>Bạn có thể thay đổi điều này sau trong Cài đặt, ở mục Khởi động.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <extracomment>Said after a click on a file&apos;s path put it on the clipboard</extracomment>
        <translation>Đường dẫn đã được sao chép vào bảng nhớ tạm</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>Tháng này chưa xử lý gì.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 Đã đạt giới hạn, nên các quy tắc đã dừng cho tới khi sang tháng mới. Bạn vẫn có thể tự yêu cầu.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Ứng dụng</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Cửa sổ chính, cài đặt, biểu tượng, v.v.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Nút</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>Các nút bên cạnh bàn quay số và đèn trên các nút</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Thu từ ứng dụng</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Ghi âm một cuộc hội thoại đang diễn ra trong ứng dụng khác</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Chẩn đoán</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>Nhật ký SIP, thống kê phương tiện và các bộ đếm</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Danh bạ</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>Sổ địa chỉ</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Tích hợp</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>API cục bộ và webhook</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Lưu trữ</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>Thư viện các cuộc hội thoại và thời gian lưu giữ chúng</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Xử lý</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>Các lời nhắc và các quy tắc kích hoạt chúng</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Trợ lý nhắc lời</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Nghe một cuộc hội thoại đang diễn ra và đưa ra gợi ý</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Ghi âm</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Ghi âm cuộc gọi và báo cho bên kia biết</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Điện thoại</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, tài khoản, cuộc gọi, bàn quay số và lịch sử cuộc gọi</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Cơ sở dữ liệu cục bộ</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>Cơ sở dữ liệu dùng làm nơi lưu trữ cục bộ</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Từ điển</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Danh mục, thẻ và cờ đỏ — những mã mà mọi thứ khác tham chiếu tới</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Chép lời</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Các bộ nhận dạng giọng nói, hàng đợi điều khiển chúng và các bản chép lời chúng tạo ra</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Giao diện trình duyệt</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Một số tính năng trong trình duyệt cục bộ</translation>
    </message>
</context>
<context>
    <name>PrimaryPage</name>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>Cửa sổ này không có bàn quay số. Mô-đun vẽ bàn quay số đang tắt.</translation>
    </message>
</context>
<context>
    <name>ProviderCard</name>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Loại</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Địa chỉ cho bản chép lời</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Địa chỉ</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Ví dụ: %1</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Địa chỉ cho trợ lý nhắc lời</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Để trống thì được suy ra từ địa chỉ bên cạnh.</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>Trợ lý nhắc lời cần điền ô này.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Khoá</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Thử</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Mô hình cho bản chép lời</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Mô hình</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Mô hình này trả về lời mà không có thời gian: bản chép lời đọc được, nhưng không được chia thành từng dòng và không có gì được làm nổi bật khi phát.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Mô hình cho trợ lý nhắc lời</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Để trống thì không gửi tên mô hình. Nhà cung cấp này công bố %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Để trống thì không gửi tên mô hình.</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Mặc định cho bản chép lời</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Dùng làm mặc định</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Mặc định cho trợ lý nhắc lời</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Ẩn cài đặt nâng cao</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Cài đặt nâng cao</translation>
    </message>
</context>
<context>
    <name>ProviderExtras</name>
    <message>
        <source>Temperature</source>
        <translation>Nhiệt độ</translation>
    </message>
    <message>
        <source>Answer limit</source>
        <translation>Giới hạn câu trả lời</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Giới hạn ngữ cảnh</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Số yêu cầu cùng lúc</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Giới hạn tải lên</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Giới hạn độ dài</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Khoảng lặng giữa lượt nói</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Điểm vận hành</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>Yêu cầu JSON qua tham số</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Hỏi thời điểm nói từng từ</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>Gửi riêng hai bên</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Hỏi ai đang nói</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Viết số bằng chữ số</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Thư mục</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Địa chỉ thao tác</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Kết thúc câu đáp sau</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Gộp các câu đáp ngắn trong vòng</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Câu đáp dài nhất</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Mức độ mô hình được phép thay đổi cách diễn đạt. Số không nghĩa là cùng một câu trả lời cho cùng một cuộc hội thoại mỗi lần, đó là điều mà một bản tóm tắt có thể được ai đó kiểm tra cần. Để trống đối với mô hình không nhận tham số này.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>Lượng tối đa mô hình được viết trong một câu trả lời. Để trống nếu mô hình nên tự quyết định.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>Lượng tối đa mô hình được viết trong một câu trả lời. Nhà cung cấp này yêu cầu giá trị này, nên không thể để trống.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Lượng văn bản mà điện thoại này cho rằng mô hình có thể đọc một lần. Mô hình không được báo gì: đây là kích thước mà một cuộc hội thoại dài được rút gọn cho vừa.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Số yêu cầu mà điện thoại này gửi đi cùng một lúc.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>Tệp lớn nhất mà điện thoại này sẽ gửi, tính bằng byte. Bản ghi âm lớn hơn sẽ bị từ chối trước khi tải lên thay vì sau đó.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>Bản ghi âm dài nhất mà điện thoại này sẽ gửi, tính bằng giây. Số không nghĩa là để điện thoại tự tính: một số mô hình có giới hạn riêng, và bản ghi âm dài hơn sẽ được gửi thành nhiều phần.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>Giá trị này là của riêng điện thoại. Bộ nhận dạng giọng nói trả về các từ kèm người nói cho mỗi từ mà không chia lượt nói thì phải có ai đó quyết định khoảng lặng dài bao lâu thì kết thúc một lượt, và đây là con số đó, tính bằng mili giây.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>Từ riêng của nhà cung cấp cho mức độ nỗ lực xử lý. Để trống để dùng mức đã đặt cho tài khoản.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>Bản chép lời chạy theo âm thanh nhờ các mốc này. Không có chúng, từng dòng vẫn đọc được, nhưng không có gì được làm nổi bật khi phát.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Cuộc gọi ghi âm ở đây có hai người trên hai kênh, và việc tách riêng họ là điều giúp bộ nhận dạng giọng nói biết ai đã nói gì. Hãy tắt nếu máy chủ nói là làm được nhưng thực ra không làm được.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Ai đã nói dòng nào. Khi hai bên đã đến trên hai kênh riêng, tuỳ chọn này đặt tên cho những người bên trong một kênh.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Số tiền, ngày tháng và số điện thoại được trả về dưới dạng viết thay vì đánh vần như khi nói. Hãy tắt để giữ nguyên từng từ như đã nói.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Chỉ dành cho IAM token của tài khoản cá nhân, vốn không thuộc thư mục nào. Khoá API của tài khoản dịch vụ đã mang sẵn thư mục riêng, nên ô này có thể để trống. Khi được đặt, tên mô hình không có thư mục sẽ được bổ sung thư mục này.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>Nơi một lần nhận dạng đã được giao đi được hỏi trạng thái cho tới khi hoàn tất. Địa chỉ của chính Yandex, trừ khi hệ thống của bạn có địa chỉ khác.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>Sau khoảng thời gian này mà không có từ mới, trợ lý nhắc lời kết thúc câu đáp: đó là ranh giới duy nhất với bộ nhận dạng giọng nói không tự đánh dấu ranh giới, và là chốt chặn cho bộ nhận dạng có đánh dấu rồi lại ngừng. Để trống thì dùng mặc định ngắn hơn của trợ lý nhắc lời.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Một số bộ nhận dạng giọng nói cắt một câu thành nhiều câu đáp ngắn. Một câu đáp ngắn sẽ chờ khoảng thời gian này để xem câu tiếp theo có thuộc về nó không, và hai câu được hiển thị thành một. Để trống thì hiển thị từng câu khi đến.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>Bộ nhận dạng giọng nói tự quyết định cách ngắt câu có thể gộp vài phút của một cuộc họp lại với nhau. Quá số từ này, trợ lý nhắc lời sẽ kết thúc câu đáp ở lần ngắt nghỉ tiếp theo. Để trống thì chờ bộ nhận dạng giọng nói dù mất bao lâu.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Khu vực</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 does not take this one, so nothing is sent.</source>
        <translation>%1 không nhận tham số này, nên không gửi gì.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>Mã ngôn ngữ hai chữ cái, theo ISO 639-1. Để trống thì bộ nhận dạng giọng nói tự quyết định, điều này là đúng trừ khi cuộc gọi của bạn dùng một ngôn ngữ mà nó cứ nghe nhầm.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Bổ sung</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Mỗi dòng một cặp tên = giá trị — ví dụ top_p = 0.9 — được chuyển nguyên văn cho mô hình. Để trống trừ khi máy chủ bạn dùng có tài liệu hướng dẫn điều gì đó.</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Mỗi dòng một cặp tên = giá trị — ví dụ vad_filter = true — được chuyển nguyên văn cho bộ nhận dạng giọng nói. Để trống trừ khi máy chủ bạn dùng có tài liệu hướng dẫn điều gì đó.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Thời gian chờ, phút</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Để trống thì thời gian chờ được tính từ độ dài của từng bản ghi âm, đó là điều hầu hết mọi bản cài đặt nên làm. Hãy đặt giá trị khi bạn biết máy của mình chậm hơn thế.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Giá mỗi phút</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Số tiền bộ nhận dạng giọng nói này tính cho mỗi phút âm thanh trực tiếp, theo bảng giá của nó. Trợ lý nhắc lời hiển thị chi phí của một phiên và dừng lại ở mức trần hàng tháng bạn đặt trong mục Trợ lý nhắc lời; nếu ô này trống, nó sẽ nói con số chỉ là ước tính thay vì hiển thị một con số.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Giá đầu vào, mỗi triệu</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Giá đầu ra, mỗi triệu</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Để trống các ô này đối với mô hình chạy trên máy của bạn: chạy nó không tốn gì, và chi phí tháng này sẽ cho biết như vậy. Giá là giá của chính nhà cung cấp — hãy sao chép từ bảng giá của họ.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Tháng này: %1 token, qua %n yêu cầu, miễn phí.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1, over %n request(s).</source>
        <translation>
            <numerusform>Tháng này: %1, qua %n yêu cầu.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Huỷ</translation>
    </message>
</context>
<context>
    <name>Quitting</name>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>%1 đang gọi. Thoát sẽ từ chối cuộc gọi.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>Bạn đang trong cuộc gọi với %1. Thoát sẽ gác máy.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>Stands where a capture of another application&apos;s conversation runs.</extracomment>
        <translation>Đang thu %1. Thoát sẽ dừng ghi âm.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Thoát điện thoại?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Thoát</translation>
    </message>
</context>
<context>
    <name>RefusalNotes</name>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Chưa kết nối, nên không thể thực hiện cuộc gọi đó.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Không có đường dây nào được bật để gọi đi.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Phím đó không có số nào.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Số cuộc gọi đã đạt mức tối đa mà điện thoại này có thể đảm nhận.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Không thể thực hiện cuộc gọi đó.</translation>
    </message>
    <message>
        <source>The disk is full: the recording stopped. What was recorded is kept in the library.</source>
        <translation>Ổ đĩa đã đầy: việc ghi âm đã dừng. Phần đã ghi được lưu trong thư viện.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>Không thể bắt đầu ghi âm.</translation>
    </message>
    <message>
        <source>Not recording: %1 is free on the disk, and recording needs more than %2. Free some space, or lower the disk space threshold in Settings.</source>
        <translation>Không ghi âm: ổ đĩa chỉ còn trống %1, trong khi ghi âm cần hơn %2. Hãy giải phóng bớt dung lượng, hoặc hạ ngưỡng dung lượng ổ đĩa trong Cài đặt.</translation>
    </message>
</context>
<context>
    <name>RowMarks</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>Copy the number</source>
        <extracomment>Put the telephone number this row is about on the clipboard</extracomment>
        <translation>Sao chép số</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Tổng quan</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Giao diện</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Khởi động</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Mô-đun</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Danh bạ</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>Lịch sử cuộc gọi</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Cuộc gọi và điều khiển cuộc gọi</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Tài khoản</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Cuộc gọi mới</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Cuộc gọi kết thúc</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Cuộc gọi đổi trạng thái</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Bản dựng này không có địa chỉ cập nhật, nên không bao giờ kiểm tra. Các bản dựng phát hành trên trang web thì có.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Đang tìm…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>Bạn đang dùng phiên bản mới nhất.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>Đã có phiên bản %1. Không có gì được tải xuống cho tới khi bạn yêu cầu.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>Đã có phiên bản %1. Bản này được cài bằng một gói, nên bản mới cũng được cài theo cách đó.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>Đang tải xuống phiên bản %1…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>Phiên bản %1 đã sẵn sàng. Điện thoại sẽ đóng và khởi động lại.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Không có máy chủ cập nhật nào phản hồi.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Chưa kiểm tra.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Phiên bản %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Trang web: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Tài liệu: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Quốc gia</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>Không chỉ định</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Tự động phát hiện</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>Thông tin này giúp chúng tôi chọn máy chủ cập nhật tốt nhất, và mở đường tới các dịch vụ ngôn ngữ và giọng nói đặt tại quốc gia của bạn.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Máy tính này đang trực tuyến, nên chính các máy chủ mới là nơi không thể kết nối. Chọn quốc gia của điện thoại này ở trên có thể giúp ích: có thể có máy chủ gần bạn hơn.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Lần kiểm tra gần nhất: %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Tải gói về</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Cài đặt và khởi động lại</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>Phiên bản mới đã được tải xuống. Cài đặt nó sẽ khởi động lại điện thoại, nên nó đang chờ bạn: hãy nhấn nút ở trên khi không có gì đang diễn ra.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Những gì đã thay đổi</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Tự động tìm bản cập nhật</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Mỗi ngày một lần, và ngay sau khi điện thoại khởi động. Điện thoại hỏi máy chủ một tệp nhỏ, và không có gì được tải xuống hay cài đặt nếu bạn không đồng ý.</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Dữ liệu đo từ xa</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Đang gửi báo cáo…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Gửi dữ liệu đo từ xa ngay</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Phản hồi</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Tiêu đề</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nội dung</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tên của bạn</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Địa chỉ để trả lời</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Cả hai đều không bắt buộc. Không có địa chỉ thì không có cách nào để trả lời.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Đính kèm nhật ký</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Đang gửi…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Được xây dựng với</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Mỗi thành phần được dùng theo giấy phép ghi bên cạnh. Khi một thành phần có nhiều giấy phép, giấy phép được nêu là giấy phép được chọn.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Bố cục</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Mọi bố cục đều có cùng các cửa sổ; điều khác nhau là vị trí của chúng. Điện thoại sẽ đóng và mở lại để thay đổi.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Áp dụng và khởi động lại điện thoại</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Không thể khi đang có cuộc gọi.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Thay đổi bố cục?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Khởi động lại</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>Điện thoại sẽ đóng và mở lại với bố cục %1. Không có cài đặt nào của bạn bị mất.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Màn hình</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>Thanh nằm dọc theo cạnh trên của màn hình này.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Chỉ áp dụng cho giao diện. Ngôn ngữ được nói trong cuộc gọi là một cài đặt riêng, nằm cùng với phần bản chép lời.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Chủ đề màu</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Cả hai có hiệu lực ngay, cả khi đang trong cuộc gọi lẫn khi không.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Biểu tượng</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Độ đậm</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Kích thước</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>Hình vẽ trên các nút cuộc gọi. Đây là chuyện sở thích: cả hai độ đậm đều là cùng một bộ hình, và kích thước chỉ thay đổi độ lớn khi vẽ chứ không thay đổi hình được dùng.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Khung cuộc gọi</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>Khung có thể hiển thị những gì nó đang nghe được, theo cả hai chiều.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Cuộc gọi đến</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Chỉ khi điện thoại chưa hiện sẵn trước mặt bạn. Nhạc chuông và màu của biểu tượng thuộc về điện thoại chứ không phải thông báo, và chúng vẫn diễn ra bất kể cài đặt này.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>Sau cuộc gọi</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Cuộc gọi đã kết thúc biến mất ngay và bàn phím số trở lại luôn.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Cuộc gọi đã kết thúc được giữ trên màn hình trong %n giây, đủ lâu để đọc nó kết thúc thế nào, rồi bàn phím số trở lại.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Name (optional)</source>
        <translation>Tên (không bắt buộc)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Địa chỉ máy chủ</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Ẩn cài đặt máy chủ</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Cài đặt máy chủ</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Người dùng xác thực</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Giao thức truyền</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Cổng</translation>
    </message>
    <message>
        <source>Verify the certificate</source>
        <translation>Xác minh chứng chỉ</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Chỉ bỏ chọn đối với máy chủ mà quản trị viên tự tạo chứng chỉ. Kết nối vẫn được mã hoá, nhưng bất kỳ ai ở giữa bạn và máy chủ đều có thể giả làm máy chủ.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Mã hoá cuộc gọi</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Mã hoá âm thanh của các cuộc gọi trên tài khoản này (SRTP). Bắt buộc sẽ từ chối cuộc gọi mà máy chủ không mã hoá.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Proxy gửi đi</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Máy chủ đăng ký</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Đăng ký lại, giây</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Âm bàn phím</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Nghe máy</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Tự động nghe máy</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Đổ chuông trước, giây</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>Từ 1 đến %1 giây. Để trống độ trễ để nghe máy ngay, không đổ chuông. Cuộc gọi đến khi bạn đang trong một cuộc gọi khác luôn đổ chuông và chờ bạn.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Xoá tài khoản này?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xoá</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>%1 sẽ bị xoá và mật khẩu của nó được gỡ khỏi nơi điện thoại này đã lưu. Không thể hoàn tác việc xoá.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Bắt đầu lại?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Khôi phục</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Mọi danh mục, thẻ, cờ đỏ và chỉ dẫn đều bị xoá — cả những mục bạn viết lẫn những mục bạn đã sửa — và những mục đi kèm chương trình sẽ thay thế. Những gì các cuộc hội thoại của bạn đã được xếp vào, gắn thẻ và gắn cờ vẫn giữ nguyên, nhưng mã bạn đã thêm sẽ không còn trong danh sách. Không thể hoàn tác việc khôi phục.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Xoá mục này?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Các cuộc hội thoại đã mang %1, nên mục này được ẩn đi thay vì bị bỏ: nó không còn được đề xuất và không còn được đưa cho các mô hình, còn các cuộc hội thoại có nó vẫn tiếp tục hiển thị. Bật Hiện mục đã xoá để tìm lại.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>%1 sẽ bị xoá. Chưa có gì tham chiếu tới nó, nên không có gì khác thay đổi. Không thể hoàn tác việc xoá.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Mọi lời nhắc và mọi quy tắc đều bị xoá — cả những mục bạn viết lẫn những mục bạn đã sửa — và những mục đi kèm chương trình sẽ thay thế. Các mô hình ngôn ngữ, từ điển của bạn và mọi thứ các mô hình đã viết vẫn giữ nguyên. Không thể hoàn tác việc khôi phục.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Số</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Đường dây</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Nhãn</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Hiển thị đường dây này có bận không</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Hãy chọn đường dây trước: điện thoại hỏi tổng đài của đường dây đó về số này, nên cần biết là đường dây nào.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Xoá nút này?</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>Nút và những gì nó theo dõi sẽ bị xoá. Không thể hoàn tác việc xoá.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Xoá sạch nhật ký?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xoá sạch</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Mọi thứ đã ghi lại cho tới giờ sẽ mất, và không thể lấy lại. Xoá sạch trước khi tái hiện sự cố giúp tệp dễ đọc; xoá sạch sau đó là vứt bỏ bằng chứng.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>Tắt %1?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Những mô-đun này cần nó và sẽ tắt theo: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Những mô-đun này vẫn chạy nhưng làm được ít hơn khi không có nó: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>Những gì chúng đã lưu vẫn ở nguyên chỗ. Bật lại sẽ mang chúng trở lại.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Xoá lời nhắc này?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 sẽ bị xoá. Nó đi kèm chương trình và sẽ không quay lại — nếu bạn chỉ muốn nó không làm phiền, hãy tắt nó đi. Những gì nó đã viết vẫn được giữ. Không thể hoàn tác việc xoá.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 sẽ bị xoá. Những gì nó đã viết vẫn được giữ. Không thể hoàn tác việc xoá.</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Xoá bộ nhận dạng giọng nói này?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Xoá mô hình này?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>%1 sẽ bị xoá và khoá của nó được gỡ khỏi nơi điện thoại này đã lưu. Các bản chép lời nó đã tạo vẫn được giữ. Không thể hoàn tác việc xoá.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 sẽ bị xoá và khoá của nó được gỡ khỏi nơi điện thoại này đã lưu. Những gì nó đã viết vẫn được giữ. Không thể hoàn tác việc xoá.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Xoá quy tắc này?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 sẽ bị xoá. Nó đi kèm chương trình và sẽ không quay lại — nếu bạn chỉ muốn nó dừng, hãy tắt nó đi. Các cuộc hội thoại nó đã xử lý vẫn giữ những gì nó đã làm. Không thể hoàn tác việc xoá.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 sẽ bị xoá. Các cuộc hội thoại nó đã xử lý vẫn giữ những gì nó đã làm. Không thể hoàn tác việc xoá.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Nó được lưu trong kho khoá của máy tính này, không bao giờ trong tệp cài đặt.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>Môi trường máy tính này không có kho khoá, nên nó được lưu trong một tệp mã hoá trên máy tính này. Máy khác hay bản cài đặt khác không thể đọc được — nhưng kho khoá vẫn an toàn hơn, vì kho khoá có thể khoá lại.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>Kho khoá của hệ thống đang bị khoá, nên không thể lưu. Hãy mở khoá rồi thử lại.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>Không thể đọc những gì máy tính này đã lưu: nó được ghi bởi một bản cài đặt khác. Hãy nhập lại để lưu mới.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>Máy tính này không có nơi nào để lưu, nên không thể lưu. Bạn sẽ phải nhập lại mỗi lần.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Nghe máy</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Gác máy</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Giữ máy hoặc tiếp tục</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Tắt tiếng micrô</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Hiện hoặc ẩn điện thoại</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Đưa điện thoại lên trước</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Không có gì</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Biểu ngữ cạnh khay thông báo</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Cổ điển</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Chuông</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Nhẹ nhàng</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Kỹ thuật số</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Dồn dập</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>%1 không còn nữa, nên điện thoại đổ chuông bằng âm thanh riêng của nó. Hãy chọn lại tệp đó, hoặc chọn một trong năm âm có sẵn.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 là thư mục chứ không phải âm thanh.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>Không thể đọc %1 — hãy kiểm tra ai được phép mở tệp.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 không phải tệp WAV. Điện thoại phát WAV; tệp MP3 hay M4A phải được chuyển đổi trước.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 là tệp WAV mà điện thoại không phát được. Điện thoại phát WAV 16-bit hoặc chất lượng điện thoại, mono hoặc stereo, ở mọi tần số lấy mẫu.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>%1 không có âm thanh nào.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Phiên làm việc này không cho phép ứng dụng chiếm một phím khỏi phần còn lại, nên phím tắt chỉ hoạt động khi điện thoại đang được chọn.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>Một ứng dụng khác đã dùng tổ hợp phím này. Hãy chọn tổ hợp khác.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Bàn phím này không có phím đó.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Hãy giữ thêm Ctrl, Alt hoặc Super — một phím đơn lẻ sẽ là phím bạn không thể gõ được nữa.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Bàn phím này không thể tạo ra tổ hợp đó.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Luôn luôn</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n năm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n tháng</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n ngày</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Báo bận</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>Đổ chuông cuộc gọi thứ hai</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Không giới hạn</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Thủ công</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Hỏi mỗi cuộc gọi</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Mọi cuộc gọi</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Các đường dây đã chọn</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Lời thông báo</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Tiếng bíp vài giây một lần</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Tôi đã được họ đồng ý</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Không gì cả</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Thấp</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Trung bình</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Cao</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Đặc</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Viền</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>Hai mức</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Thanh trượt</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Sóng</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Phổ</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Cực quang</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Vầng sáng</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Cột đứng</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Bình thường</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Lớn</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Chỉ lỗi</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Lỗi và cảnh báo</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>Thông thường</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Chi tiết</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Tất cả, kèm thông điệp SIP</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>trống</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>Giống máy tính này</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Sáng</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tối</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Bắt buộc</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Nếu máy chủ hỗ trợ</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Tài khoản này cần tên người dùng.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Tài khoản này cần địa chỉ máy chủ.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>Cổng là một số từ 1 đến 65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>Khoảng cách giữa các lần đăng ký lại là từ 30 giây đến 24 giờ.</translation>
    </message>
    <message>
        <source>Line breaks, tabs and other control characters cannot go into an account.</source>
        <translation>Không thể đưa dấu xuống dòng, tab và các ký tự điều khiển khác vào tài khoản.</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Luồng âm thanh</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>Dưới dạng thông điệp SIP INFO</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>Trong luồng âm thanh (RFC 2833)</translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation>Sẽ rời đi khi cuộc gọi trên nó kết thúc</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Không dùng</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Chưa kết nối</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · %2 kHz · stereo</source>
        <translation>%1 · %2 kHz · stereo</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 kHz · %n channels</source>
        <translation>
            <numerusform>%1 · %2 kHz · %n kênh</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Mặc định của hệ thống</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (chưa kết nối)</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n thay đổi sẽ áp dụng khi các cuộc gọi của bạn kết thúc.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n thay đổi sẽ áp dụng cho cuộc gọi tiếp theo của bạn.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n thay đổi sẽ áp dụng vào lần khởi động ứng dụng tiếp theo.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>The username</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>The authentication user</source>
        <translation>Người dùng xác thực</translation>
    </message>
    <message>
        <source>The server address</source>
        <translation>Địa chỉ máy chủ</translation>
    </message>
    <message>
        <source>The registrar</source>
        <translation>Máy chủ đăng ký</translation>
    </message>
    <message>
        <source>The outbound proxy</source>
        <translation>Proxy gửi đi</translation>
    </message>
    <message>
        <source>%1 is longer than 256 bytes.</source>
        <translation>%1 dài hơn 256 byte.</translation>
    </message>
    <message>
        <source>The registrar is a host name such as sip.example.com or an IP address, with a port after a colon if you name one.</source>
        <translation>Máy chủ đăng ký là một tên máy như sip.example.com hoặc một địa chỉ IP, kèm cổng sau dấu hai chấm nếu bạn chỉ định.</translation>
    </message>
    <message>
        <source>The outbound proxy is a host name or an IP address with an optional port, or a sip: address of one.</source>
        <translation>Proxy gửi đi là một tên máy hoặc địa chỉ IP với cổng tuỳ chọn, hoặc một địa chỉ sip: của nó.</translation>
    </message>
    <message>
        <source>The server address is a host name such as sip.example.com or an IP address, nothing more.</source>
        <translation>Địa chỉ máy chủ là một tên máy như sip.example.com hoặc một địa chỉ IP, không gì thêm.</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Không có mạng</translation>
    </message>
    <message>
        <source>Stays at its old server until the keyring is unlocked and has erased the old password</source>
        <translation>Vẫn ở máy chủ cũ cho tới khi kho khoá được mở và đã xoá mật khẩu cũ</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Cuộc gọi</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Thu từ các ứng dụng khác</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Chép lời</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Xử lý</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Bản ghi âm</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Ứng dụng</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Phản hồi</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Thêm tài khoản</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Tài khoản là đường dây SIP mà nhà cung cấp hoặc công ty của bạn cấp: một máy chủ, một tên người dùng và một mật khẩu. Cho tới khi có một đường dây đã đăng ký, điện thoại không thể gọi đi hay nhận cuộc gọi, và mọi bước bên dưới đều phải chờ. Cài đặt, mục Tài khoản.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>Nhấn Thêm ở đầu trang đó và điền máy chủ, tên người dùng và mật khẩu. Chấm bên cạnh đường dây chuyển sang màu xanh lá khi đã đăng ký; nếu không, đường dây sẽ hiển thị câu trả lời của máy chủ.</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Thực hiện cuộc gọi</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Một cuộc gọi đi xác nhận cùng lúc ba điều: tài khoản đã đăng ký, micrô đang dùng là micrô bạn muốn, và bên kia nghe được bạn.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Nhập hoặc dán một số vào ô ở đầu điện thoại — dạng quốc tế đầy đủ là an toàn nhất — rồi nhấn phím xanh lá. Khung thay thế bàn phím số là nơi cuộc gọi được giữ máy, tắt tiếng, chuyển và kết thúc.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Nghe một cuộc gọi</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Cuộc gọi đến hiện trên một khung có tên người gọi. Khi cửa sổ không ở trước mặt bạn, cuộc gọi đó sẽ đến dưới dạng thông báo có nút Nghe máy.</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Không cần thiết lập gì cho bước này. Điều đáng cài đặt là cách điện thoại báo có cuộc gọi — một thông báo, đưa cửa sổ lên trước, hoặc không gì cả — ở trang Giao diện, mục Cuộc gọi đến.</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Ghi âm cuộc gọi</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>Bản ghi âm là thứ mà phần còn lại của danh sách này xử lý: nó được chép lời, tóm tắt, gắn thẻ và tìm kiếm. Cài đặt, mục Ghi âm.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Nhấn Ghi âm trên khung của một cuộc gọi đang diễn ra. Điều khiển đầu tiên trên trang đó quyết định điều gì xảy ra mà không cần hỏi — mọi cuộc gọi, hỏi mỗi lần, hoặc chỉ các đường dây bạn chọn — và phần còn lại là những gì bên kia được báo trước khi bắt đầu ghi âm.</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Bật chức năng thu từ ứng dụng</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Các cuộc hội thoại trên Zoom, Teams hay trình duyệt không phải là cuộc gọi của điện thoại này, nhưng nó vẫn có thể ghi âm chúng: những gì máy tính phát ra trên một kênh, micrô của bạn trên kênh còn lại. Không có gì khác trên trang đó có tác dụng cho tới khi bật mục này. Cài đặt, mục Thu từ ứng dụng.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Chọn Cho phép thu từ ứng dụng. Bên dưới: việc thu có tự bắt đầu không, giữ lại bao nhiêu giây trước lúc bắt đầu, và những ứng dụng nào không bao giờ được ghi âm.</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Thu một cuộc hội thoại từ ứng dụng</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>Cuộc hội thoại được thu sẽ được lưu, chép lời và xử lý giống hệt cuộc gọi của chính điện thoại này. Âm thanh kém hơn, vì nó được ghép từ hai thiết bị của hệ điều hành thay vì lấy từ bên trong cuộc gọi.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Bắt đầu một cuộc họp trong ứng dụng khác. Việc thu có thể tự bắt đầu, hoặc chờ bạn nhấn Ghi âm trên thanh bên dưới bàn quay số. Thanh vẽ cả hai kênh trong khi thu, nên bạn có thể thấy từng bên đang đến.</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Đặt tên cho cuộc hội thoại</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>Cuộc hội thoại được thu sẽ được xếp theo ứng dụng mà nó được nghe thấy, điều đó không cho biết nội dung của nó. Tên là thứ mà danh sách và tìm kiếm hiển thị về sau.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Mở cửa sổ bản ghi âm, tìm cuộc hội thoại và nhấn Đổi tên trên dòng của nó. Những gì bạn nhập sẽ thay thế tên ứng dụng chứ không đứng cạnh nó.</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Thêm bộ nhận dạng giọng nói</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>Bộ nhận dạng giọng nói chuyển lời nói đã ghi âm thành văn bản. Nó có thể chạy trên máy này hoặc trong mạng của riêng bạn, điều giúp âm thanh ở nguyên chỗ, hoặc có thể là một dịch vụ ở nơi khác. Cài đặt, mục Chép lời.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Thêm một bộ trên trang đó: loại, địa chỉ và, với dịch vụ, một khoá. Thử sẽ cho biết nó có phản hồi không trước khi bạn dựa vào nó. Ngôn ngữ được nói trong cuộc gọi là một cài đặt riêng, tách biệt với ngôn ngữ của giao diện.</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Chép lời một cuộc hội thoại</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>Bản chép lời là thứ ô tìm kiếm đọc và là thứ được đưa cho mô hình ngôn ngữ. Không có nó, bản ghi âm chỉ có thể được phát.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Mở một cuộc hội thoại trong cửa sổ bản ghi âm và nhấn Chép lời, hoặc để việc đó tự làm cho mọi bản ghi âm khi có. Việc này mất vài phút chứ không phải vài giây, và thanh phía trên danh sách cho biết những gì đang diễn ra.</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Cho phép nhắc lời</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Một ô chọn quyết định trợ lý nhắc lời có được khởi động hay không, và không có gì khác trên trang đó có tác dụng cho tới khi bật nó. Đây là một ô chọn riêng vì trợ lý nhắc lời gửi những gì bên kia nói tới bộ nhận dạng giọng nói ngay khi nói, và bị tính phí theo phút. Cài đặt, mục Trợ lý nhắc lời.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Chọn Cho phép dùng trợ lý nhắc lời. Bên dưới: bộ nhận dạng giọng nói nào lắng nghe, mô hình nào được hỏi, và mỗi bên được chi tiêu bao nhiêu trong một tháng.</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Bắt đầu nhắc lời</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>Trợ lý nhắc lời nghe một cuộc gọi trong khi nó đang diễn ra và ghi lại những gì được nói, mỗi bên một cột. Khi lời nhắc hỏi mô hình điều gì đó, câu trả lời xuất hiện bên cạnh lời nói — điều khiến nó đáng mở trong một cuộc phỏng vấn hay một cuộc trò chuyện khó khăn.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Nhấn Bắt đầu trong cửa sổ trợ lý nhắc lời khi đang có cuộc gọi. Cửa sổ tối cho tới khi có một cuộc hội thoại, một bộ nhận dạng giọng nói có thể lắng nghe và một lời nhắc cho biết phải làm gì với những gì nghe được, và cửa sổ cho biết thiếu cái nào.</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Thêm mô hình</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>Mô hình ngôn ngữ đọc bản chép lời và viết ra kết quả của cuộc hội thoại: bản tóm tắt, việc cần làm, các chủ đề đã đề cập và bất cứ điều gì đáng xem lại. Cài đặt, mục Xử lý.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Thêm mô hình giống như cách bạn thêm bộ nhận dạng giọng nói, và đặt mức trần cho những gì nó được chi tiêu. Những gì nó được hỏi là một lời nhắc, và các lời nhắc đi kèm điện thoại này nằm trên cùng trang đó.</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Xử lý một bản chép lời</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>Những gì mô hình viết được giữ bên cạnh bản ghi âm và có thể đọc, sao chép và xuất ra. Đó cũng là điều khiến một cuộc hội thoại dài đáng mở lại một năm sau.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Mở một cuộc hội thoại có bản chép lời, nhấn nút AI phía trên nó và chọn một lời nhắc — hoặc để việc đó tự diễn ra khi mỗi bản chép lời hoàn tất. Các câu trả lời nằm trong cùng danh sách với bản chép lời.</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Tìm kiếm những gì đã nói</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>Ô phía trên danh sách đọc cả bản chép lời lẫn tên và số, nên chỉ một từ ai đó nói hồi tháng Ba là đủ để tìm ra cuộc gọi có từ đó.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Nhập vào ô phía trên danh sách. Các điều khiển bên cạnh thu hẹp những gì còn lại — theo loại, theo khoảng thời gian, theo danh mục và theo dấu — và chúng phối hợp với tìm kiếm chứ không thay thế nó.</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Xuất bản ghi âm</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>Một cuộc hội thoại có thể được lưu ra thành tệp âm thanh, để gửi đi hoặc giữ ở nơi mà điện thoại này không quản lý. Bản trong danh sách vẫn ở nguyên chỗ và các quy tắc lưu giữ vẫn áp dụng cho nó.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Mở một cuộc hội thoại và nhấn Lưu bản sao trên trình phát, rồi chọn nơi lưu tệp.</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Xuất bản tóm tắt</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>Những gì mô hình đã viết có thể được lưu thành một tệp riêng. Thường thì đó mới là thứ thực sự được gửi đi, chứ không phải bản ghi âm.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Mở câu trả lời bạn muốn bên cạnh bản chép lời và nhấn Lưu thành. Nội dung được ghi ra đúng như văn bản đang hiển thị trên màn hình.</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Khởi động cùng máy tính</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>Điện thoại không chạy thì không đổ chuông. Tự khởi động sẽ chạy nó khi bạn đăng nhập, và nó có thể khởi động không có cửa sổ, trong khay thông báo. Cài đặt, mục Khởi động.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Chọn Khởi động điện thoại khi tôi đăng nhập, và chọn thêm ô thứ hai nếu nó nên khởi động không có cửa sổ. Không có gì khác trên máy tính bị thay đổi.</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Luôn cập nhật</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>Điện thoại kiểm tra phiên bản mới mỗi ngày một lần và báo khi có. Không có gì được tải xuống hay cài đặt cho tới khi bạn đồng ý. Cài đặt, mục Giới thiệu.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>Ô chọn nằm ở mục Cập nhật trên trang Giới thiệu, với phiên bản bên cạnh và một nút kiểm tra ngay.</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Gửi báo cáo mở rộng</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>Báo cáo mở rộng bổ sung số cuộc gọi và lần thu mà điện thoại này đã xử lý và loại tổng đài mà nó đăng ký vào. Báo cáo không chứa số điện thoại, tên hay bất cứ điều gì đã được nói. Nó cho chúng tôi biết cần tiếp tục hỗ trợ những hệ thống nào. Cài đặt, mục Giới thiệu.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>Ba mức nằm trên trang đó, kèm danh sách đầy đủ những gì mỗi mức gửi bên cạnh. Có thể thay đổi bất cứ lúc nào, theo cả hai hướng.</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Cho chúng tôi biết ý kiến của bạn</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>Những gì sai, những gì còn thiếu và những gì cản trở bạn sẽ đến tay những người làm ra điện thoại. Đó là con đường ngắn nhất từ lỗi tới bản sửa.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>Biểu mẫu nằm ở cuối trang Giới thiệu: chủ đề, nội dung và, nếu bạn muốn được trả lời, một địa chỉ. Phiên bản và loại hệ thống được gửi kèm, còn nhật ký chỉ khi bạn đính kèm.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>Bật %1</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>%1 đang tắt, nên không có gì trong nhóm này được áp dụng và không mục nào được tính ở trên. Cài đặt, mục Mô-đun.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Chọn nó trên trang Mô-đun. Việc này có hiệu lực ngay — không cần khởi động lại điện thoại — và các bước đi kèm sẽ xuất hiện ở đây.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Tài liệu</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Đến trang %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Tổng quan</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n đã xong</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>%n còn lại</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Mọi thứ đã được thiết lập. Không có gì ở đây đang chờ bạn.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Nhấn vào một dòng để đọc nó dùng để làm gì và mở nơi cài đặt nó.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Đến đó</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>Đang chạy</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>Đang chờ mô-đun khác</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Phụ thuộc vào chính nó</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Không khởi động được</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Không rõ</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>Tệp plugin không còn</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Mô-đun</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Mọi thứ điện thoại này làm đều thuộc một trong các mô-đun này. Tắt một mô-đun có hiệu lực ngay và giữ nguyên những gì nó đã lưu.</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Phím tắt bàn phím</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Nhấn một phím…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Chưa đặt</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Mọi nơi</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>Đã có phím tắt khác dùng tổ hợp này.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Nhấp vào một phím tắt và nhấn tổ hợp phím; nhấp lại — hoặc nhấn Escape — sẽ xoá nó. “Mọi nơi” chiếm tổ hợp phím khỏi phần còn lại của màn hình làm việc.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Khôi phục mặc định</translation>
    </message>
</context>
<context>
    <name>SettingsStartup</name>
    <message>
        <source>Autostart</source>
        <translation>Tự khởi động</translation>
    </message>
    <message>
        <source>Start the phone when I log in</source>
        <translation>Khởi động điện thoại khi tôi đăng nhập</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Khởi động thu nhỏ, không có cửa sổ</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>Điện thoại khởi động cùng phiên làm việc sẽ nhận cuộc gọi ngay từ lúc bạn ngồi xuống.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Giữ điện thoại chạy khi đóng cửa sổ</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Đóng cửa sổ không phải là gác máy: cuộc gọi vẫn đến, và biểu tượng trong khay thông báo sẽ mở lại cửa sổ. Tắt tuỳ chọn này thì đóng cửa sổ sẽ thoát.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Đóng cửa sổ không phải là gác máy: cuộc gọi vẫn đến, và điện thoại chờ ở dạng thu nhỏ trên thanh tác vụ. Tắt tuỳ chọn này thì đóng cửa sổ sẽ thoát.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Liên kết cuộc gọi</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Điện thoại này mở các liên kết tel:, callto: và sip:.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Số điện thoại trên trang web được mở bằng %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Không có gì trên máy tính này mở số điện thoại trên trang web.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Mở liên kết cuộc gọi bằng điện thoại này</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Gọi ngay, không cần nhấn Gọi</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Số được nhấp sẽ xuất hiện trong bàn quay số và chờ ở đó. Bật tuỳ chọn này để gọi ngay khi số đến.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Menu ứng dụng</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Hiện điện thoại trong menu ứng dụng</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>Mục này khởi động tệp này từ vị trí hiện tại. Nếu bạn di chuyển tệp, điện thoại sẽ sửa lại mục vào lần chạy tiếp theo; nếu bạn xoá tệp, môi trường máy tính sẽ không còn đề xuất nó.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Điện thoại nên trông thế nào?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>Mọi bố cục đều có cùng các cửa sổ — điều khác nhau là vị trí của chúng.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>Có thể thay đổi điều này bất cứ lúc nào trong Cài đặt, mục Giao diện.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeping the arrangement of the windows as it is.</extracomment>
        <translation>Giữ bố cục này</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Dùng bố cục này và khởi động lại</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Compact</source>
        <translation>Gọn</translation>
    </message>
    <message>
        <source>One window</source>
        <translation>Một cửa sổ</translation>
    </message>
    <message>
        <source>Two windows</source>
        <translation>Hai cửa sổ</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <translation>Thanh cạnh</translation>
    </message>
    <message>
        <source>Tray only</source>
        <translation>Chỉ khay thông báo</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <translation>Nhiều cửa sổ</translation>
    </message>
</context>
<context>
    <name>StartNotices</name>
    <message>
        <source>Database cannot be read</source>
        <translation>Không thể đọc cơ sở dữ liệu</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Bắt đầu lại</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one. A database a newer version made is kept, renamed, in %1, for that version to use again; any other is emptied, with every contact and every call in the history, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Cơ sở dữ liệu của điện thoại này được tạo bởi một phiên bản khác và phiên bản này không đọc được. Không có cách nào chuyển nó sang.

Bắt đầu lại sẽ tạo một cơ sở dữ liệu trống. Cơ sở dữ liệu do phiên bản mới hơn tạo ra được giữ lại, đổi tên, trong %1, để phiên bản đó dùng lại; mọi cơ sở dữ liệu khác sẽ bị làm trống, cùng với mọi liên hệ và mọi cuộc gọi trong lịch sử, và không thể hoàn tác. Bản thân các cuộc gọi không bị ảnh hưởng.</translation>
    </message>
    <message>
        <source>Some settings could not be read</source>
        <translation>Không thể đọc một số cài đặt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The settings file could not be read whole: it may be damaged, or a newer version of the phone wrote it. What could be read is in use, and the rest is as on a new phone.

The file as it was is kept as %1 in %2. To go back to it, quit the phone and rename it settings.json.</source>
        <translation>Không thể đọc trọn vẹn tệp cài đặt: tệp có thể bị hỏng, hoặc được ghi bởi một phiên bản điện thoại mới hơn. Những gì đọc được đang được dùng, phần còn lại giống như trên một điện thoại mới.

Tệp ban đầu được giữ dưới tên %1 trong %2. Để quay lại tệp đó, hãy thoát điện thoại và đổi tên nó thành settings.json.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Đã có phiên bản mới</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Cập nhật ngay</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Tải gói về</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>Phiên bản %1 đã sẵn sàng để cài đặt. Điện thoại sẽ khởi động lại vào phiên bản đó.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>Đã có phiên bản %1. Bản dựng này được cài từ một gói, nên bản mới cũng được cài theo cách bản này đã được cài.</translation>
    </message>
    <message>
        <source>The call could not be written to the history</source>
        <translation>Không thể ghi cuộc gọi vào lịch sử</translation>
    </message>
    <message>
        <source>The phone&apos;s data could not be written, most likely because the disk is full. The call is kept, with how long it lasted and how it ended, and written to the history as soon as there is room.</source>
        <translation>Không thể ghi dữ liệu của điện thoại, nhiều khả năng vì ổ đĩa đã đầy. Cuộc gọi vẫn được giữ, cùng thời lượng và cách nó kết thúc, và sẽ được ghi vào lịch sử ngay khi có chỗ.</translation>
    </message>
    <message>
        <source>The settings could not be saved</source>
        <translation>Không thể lưu cài đặt</translation>
    </message>
    <message>
        <source>The disk that holds the settings is full. The changes are in use, but they are not saved yet: they are saved as soon as there is room, and lost if the phone stops before.</source>
        <translation>Ổ đĩa chứa cài đặt đã đầy. Các thay đổi đang được dùng nhưng chưa được lưu: chúng sẽ được lưu ngay khi có chỗ, và sẽ mất nếu điện thoại dừng trước đó.</translation>
    </message>
    <message>
        <source>The settings file could not be written. The changes are in use, but they are not saved yet: the phone tries again every few seconds, and they are lost if it stops before.</source>
        <translation>Không thể ghi tệp cài đặt. Các thay đổi đang được dùng nhưng chưa được lưu: điện thoại thử lại vài giây một lần, và chúng sẽ mất nếu điện thoại dừng trước đó.</translation>
    </message>
    <message>
        <source>This phone&apos;s database cannot be read: the file is damaged, or it is not a database.

Starting again makes an empty one in its place: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Không thể đọc cơ sở dữ liệu của điện thoại này: tệp đã bị hỏng, hoặc đó hoàn toàn không phải là cơ sở dữ liệu.

Bắt đầu lại sẽ tạo một cơ sở dữ liệu trống thay vào chỗ đó: mọi liên hệ và mọi cuộc gọi trong lịch sử sẽ mất, và không thể hoàn tác. Bản thân các cuộc gọi không bị ảnh hưởng.</translation>
    </message>
</context>
<context>
    <name>StartingVeil</name>
    <message>
        <source>Starting…</source>
        <translation>Đang khởi động…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>Không thể khởi động bộ phận âm thanh và SIP, nên điện thoại này không thể gọi đi: %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Thoát</translation>
    </message>
</context>
<context>
    <name>StripRow</name>
    <message>
        <source>Windows</source>
        <translation>Cửa sổ</translation>
    </message>
</context>
<context>
    <name>TabbedBody</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No line is registered yet.</source>
        <translation>Chưa có đường dây nào được đăng ký.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Không có tài khoản nào được bật, nên không có đường dây để gọi đi.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Dòng này không có số để gọi lại.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Số cuộc gọi đã đạt mức tối đa mà điện thoại này có thể đảm nhận.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>Tài khoản mà cuộc gọi này lẽ ra dùng để gọi không còn nữa.</translation>
    </message>
</context>
<context>
    <name>TaxonomyCard</name>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Mã</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Chữ thường, chữ số và dấu gạch nối. Đây là thứ mọi phần khác lưu lại, nên không thể tự do thay đổi nữa kể từ khi có một cuộc hội thoại tham chiếu tới nó.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Mã: %1 — cố định, vì các cuộc hội thoại đã tham chiếu tới nó. Tên ở trên có thể tự do thay đổi.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Điều mô hình được cho biết</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Ý nghĩa của mục này</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Được gửi nguyên văn, trước lời nhắc. Để trống thì không gửi gì thuộc loại này; xoá mục này thì nội dung đi kèm chương trình sẽ được gửi thay thế.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>Câu này được đưa cho mô hình cùng với tên, nên hãy viết điều giúp câu trả lời đúng chứ không phải tên gọi của mục.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Mức độ nghiêm trọng</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Mức mà một lần xuất hiện nhận được khi mô hình không nói khác đi.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Đã xoá</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>Mục đã xoá không còn được đề xuất và không còn được đưa cho các mô hình. Các cuộc hội thoại đã mang nó vẫn tiếp tục hiển thị.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Mục này đi kèm chương trình và tên của nó được dịch. Thay đổi chữ ở đây sẽ biến chúng thành của bạn, và chúng không còn theo ngôn ngữ giao diện nữa.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Luôn gửi</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Cũng được gửi, ở chế độ Mở rộng</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Không bao giờ gửi, ở bất kỳ chế độ nào</translation>
    </message>
    <message>
        <source>Reporting</source>
        <translation>Báo cáo</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Mở rộng</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Cơ bản</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Tắt</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <translation>Những gì được báo cáo</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <translation>Chương trình này gửi cho chúng tôi một báo cáo nhỏ về chính nó để chúng tôi biết cần tiếp tục hỗ trợ những phiên bản và hệ thống nào. Dưới đây là chính xác điều đó nghĩa là gì, và bạn có thể thay đổi bất cứ lúc nào trong Cài đặt, mục Giới thiệu.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <translation>Hãy đọc đến cuối để tiếp tục.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
</context>
<context>
    <name>TemplateCard</name>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Tạo ra</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Câu trả lời sẽ trở thành gì. Bản tóm tắt một dòng nằm trong danh sách cuộc hội thoại bên cạnh người gọi; danh mục dùng để xếp cuộc hội thoại; thẻ và cờ đỏ đi vào từ điển của chúng và vào bộ lọc.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Dạng câu trả lời</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>Dạng quyết định mô hình được yêu cầu gì và câu trả lời được trình bày thế nào. Lời dùng để hỏi là dòng “%1” trong Từ điển → Chỉ dẫn.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>Dạng quyết định mô hình được yêu cầu gì và câu trả lời được trình bày thế nào. Thay đổi nó thì cùng một lời nhắc sẽ trả về một đoạn văn, một danh sách hoặc một bảng.</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Gửi kèm</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Được thêm sau lời riêng của dạng và câu về ngôn ngữ, theo thứ tự được liệt kê. Hãy viết chỉ dẫn của riêng bạn trong Từ điển → Chỉ dẫn — “trả lời ngắn gọn”, “không bao giờ báo giá” — và mọi lời nhắc bạn chọn nó sẽ nói điều đó.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Bộ nhận dạng giọng nói</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Không có bộ nhận dạng giọng nói nào ở đây có thể nghe trong khi cuộc hội thoại diễn ra. Hãy thêm một bộ trong Chép lời và nhấn Thử — không bộ nào hoạt động cho tới khi có địa chỉ hoặc khoá.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Khi một câu đáp đã kết thúc</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Sáu bộ nhận dạng giọng nói cho biết một câu đáp kết thúc ở đâu và bốn bộ thì không. Lựa chọn “Bộ nhận dạng giọng nói quyết định” sẽ chuyển sang dựa vào khoảng ngừng khi bộ nhận dạng không cho biết, vì vậy đó là lựa chọn nên giữ.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Nhận dạng cả phía tôi</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>Một phiên thứ hai trên cùng bộ nhận dạng giọng nói, với giá gấp đôi. Lời của bạn đi vào cột và vào những gì mô hình được cho biết, và không bao giờ là điều nó được hỏi.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Vai trò — mô hình là gì</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>Lời nhắc</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Để trống thì không có gì được hỏi mô hình — lời nói được hiển thị khi đến, và thứ duy nhất phải trả tiền là bộ nhận dạng giọng nói.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Bạn có thể dùng: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Trả lời bằng</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Mã ngôn ngữ</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Mô hình</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Bổ sung</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Mỗi dòng một cặp tên = giá trị — ví dụ temperature = 0.7. Các giá trị này được ưu tiên hơn giá trị của mô hình, chỉ cho lời nhắc này.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Xem trước</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Khôi phục</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Nhân bản</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Tóm tắt</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Tóm tắt một dòng</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Việc cần làm</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Đánh giá</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Danh mục</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Thẻ</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Cờ đỏ</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Chủ đề</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Tên và số</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Bản dịch</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Một câu hỏi về cuộc gọi</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Điều gì đó của riêng bạn</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Trợ lý nhắc lời trực tiếp</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Một đoạn văn</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>Danh sách việc cần làm</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Mã từ một từ điển</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Điểm số, kèm lý do</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Tiêu chí được đánh giá từng cái một</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Các lần xuất hiện, kèm lời nói và thời điểm</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Câu trả lời, kèm căn cứ</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>JSON theo dạng của riêng bạn</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>Ngôn ngữ đã được nói</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>Ngôn ngữ của chương trình này</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Luôn một ngôn ngữ</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <extracomment>The standard word for undoing the last thing typed</extracomment>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Doing again what Undo undid</extracomment>
        <translation>Làm lại</translation>
    </message>
    <message>
        <source>Cut</source>
        <extracomment>Take the selected text out onto the clipboard</extracomment>
        <translation>Cắt</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Put the selected text on the clipboard, leaving it</extracomment>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Put the clipboard in at the cursor</extracomment>
        <translation>Dán</translation>
    </message>
    <message>
        <source>Select all</source>
        <extracomment>Select the whole of what is in the field</extracomment>
        <translation>Chọn tất cả</translation>
    </message>
</context>
<context>
    <name>TransferBody</name>
    <message>
        <source>Number or address</source>
        <translation>Số hoặc địa chỉ</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Chuyển ngay</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Hỏi trước</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Hoặc chuyển sang một cuộc gọi bạn đang có</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Gác máy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Huỷ</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Transfer %1</source>
        <translation>Chuyển %1</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <translation>Chuyển %1</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Recording. %1 is calling</source>
        <translation>Đang ghi âm. %1 đang gọi</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>Đang ghi âm %n cuộc hội thoại</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Đang ghi âm: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Đang thu: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>%1 đang gọi</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>Đang giữ máy: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>Đang gọi với %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>Điện thoại đang tắt</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Chưa thiết lập tài khoản nào</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Chưa kết nối: %1</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Đang kết nối…</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>%n đường dây đã kết nối; %1 thì chưa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>%n đường dây đã kết nối</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Dừng thu %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Bắt đầu thu</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Ứng dụng khác</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis: it asks first.</extracomment>
        <translation>Quay số…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Ẩn điện thoại</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Hiện điện thoại</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Danh bạ…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Lịch sử cuộc gọi…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Cài đặt…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Nghe máy</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>The entry that turns away a call that is still ringing.</extracomment>
        <translation>Từ chối</translation>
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
        <source>Hang up</source>
        <translation>Gác máy</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
</context>
<context>
    <name>WaysInRow</name>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
</context>
<context>
    <name>WindowVerbs</name>
    <message>
        <source>The phone is still running</source>
        <translation>Điện thoại vẫn đang chạy</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Cuộc gọi vẫn đến. Biểu tượng ở đây sẽ mở lại cửa sổ, và Cài đặt → Khởi động có thể tắt tính năng này.</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Open a section</source>
        <translation>Mở một mục</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Chưa mở gì. Hãy chọn một mục từ danh sách bên dưới điện thoại.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Chưa mở gì. Hãy chọn một mục từ nút ở cuối các tab.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Chưa mở gì. Hãy chọn một mục từ menu của điện thoại trong khay thông báo.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Chưa mở gì. Hãy mở một cửa sổ từ các nút trên điện thoại.</translation>
    </message>
</context>
<context>
    <name>call encryption</name>
    <message>
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Cuộc họp trong %1</translation>
    </message>
</context>
<context>
    <name>one tab</name>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ArtifactsViewModel</name>
    <message>
        <source>low</source>
        <translation>thấp</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>trung bình</translation>
    </message>
    <message>
        <source>high</source>
        <translation>cao</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>không áp dụng</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>đạt</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>yếu</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>không đạt</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>No language model is set up yet. Add one in Settings, under Processing.</source>
        <translation>Chưa thiết lập mô hình ngôn ngữ nào. Hãy thêm một mô hình trong Cài đặt, mục Xử lý.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Mọi lời nhắc đều đang tắt. Hãy bật một lời nhắc trong Cài đặt, mục Xử lý.</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>câu trả lời</translation>
    </message>
    <message>
        <source>The language model</source>
        <translation>Mô hình ngôn ngữ</translation>
    </message>
    <message>
        <source>%1 answered, but not in the shape this prompt asks for. Choose a model that can answer in JSON, under Settings → Processing.</source>
        <translation>%1 đã trả lời, nhưng không theo dạng mà lời nhắc này yêu cầu. Hãy chọn một mô hình có thể trả lời bằng JSON, trong Cài đặt → Xử lý.</translation>
    </message>
    <message>
        <source>What came back from %1 was not a language model&apos;s answer: its address may lead somewhere else. Check the address under Settings → Processing; for most services it ends in /v1.</source>
        <translation>Những gì trả về từ %1 không phải là câu trả lời của mô hình ngôn ngữ: có thể địa chỉ của nó dẫn tới chỗ khác. Hãy kiểm tra địa chỉ trong Cài đặt → Xử lý; với hầu hết dịch vụ, địa chỉ kết thúc bằng /v1.</translation>
    </message>
    <message>
        <source>%1 did not answer: %2. Check its address, its key and its model under Settings → Processing.</source>
        <translation>%1 không trả lời: %2. Hãy kiểm tra địa chỉ, khóa và mô hình của nó trong Cài đặt → Xử lý.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::AutomationsViewModel</name>
    <message>
        <source>incoming</source>
        <translation>gọi đến</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>gọi đi</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>điện thoại này</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>ứng dụng khác</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>If %1, %2</source>
        <translation>Nếu %1 thì %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, và </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::FileChooser</name>
    <message>
        <source>Look in:</source>
        <translation>Tìm trong:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Tên tệp:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Loại tệp:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>đang chép lời</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>đang hỏi mô hình</translation>
    </message>
    <message numerus="yes">
        <source>%n transcription(s) under way</source>
        <translation>
            <numerusform>%n bản chép lời đang thực hiện</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>%n câu trả lời đang thực hiện</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n thất bại</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PluginsViewModel</name>
    <message>
        <source>Needs %1, which failed</source>
        <translation>Cần mô-đun “%1”, nhưng mô-đun này đã lỗi</translation>
    </message>
    <message>
        <source>Needs %1, which is not installed</source>
        <translation>Cần mô-đun “%1”, nhưng mô-đun này chưa được cài đặt</translation>
    </message>
    <message>
        <source>Needs %1, which is not running</source>
        <translation>Cần mô-đun “%1”, nhưng mô-đun này không chạy</translation>
    </message>
    <message>
        <source>It would not start</source>
        <translation>Không khởi động được</translation>
    </message>
    <message>
        <source>There is no module called %1</source>
        <translation>Không có mô-đun nào tên là “%1”</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PrompterViewModel</name>
    <message>
        <source>Unknown</source>
        <translation>Không rõ</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>Chức năng nhắc lời đang tắt. Cài đặt → Trợ lý nhắc lời.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Không có bộ nhận dạng giọng nói nào ở đây có thể nghe trong khi ai đó đang nói. Cài đặt → Chép lời.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Không có gì để chạy. Cài đặt → Trợ lý nhắc lời, rồi thêm một trợ lý.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>Đang chờ cuộc gọi được nghe máy.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>%1 đang nghe, %2 đang hỏi</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (ước tính)</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Hạn mức tháng này cho các mô hình đã dùng hết. Lời nói vẫn tiếp tục; việc nhắc lời đã dừng.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Hạn mức tháng này cho các bộ nhận dạng giọng nói đã dùng hết. Trợ lý nhắc lời này đã dừng ở cuối câu đáp gần nhất.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>Bộ nhận dạng giọng nói không bắt đầu nghe. Hãy kiểm tra địa chỉ trực tiếp và mô hình của nó trong Cài đặt → Chép lời.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>Bộ nhận dạng giọng nói mà lời nhắc này chỉ định hiện không thể nghe: nó đang tắt, hoặc không thể nghe trong khi ai đó đang nói. Hãy chọn bộ khác cho lời nhắc, trong Cài đặt → Trợ lý nhắc lời.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Không có bộ nhận dạng giọng nói nào ở đây có thể nghe trong khi cuộc hội thoại diễn ra. Hãy thêm một bộ trong Cài đặt → Chép lời.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>Bên kia phải được báo trước. Hãy bắt đầu ghi âm cuộc hội thoại này, hoặc thay đổi phần về sự đồng ý trong Cài đặt → Ghi âm.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Lần này không có gợi ý nào. Lời nói vẫn đang đến.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Cuộc hội thoại đó không còn trong thư viện. Hãy chọn cuộc hội thoại khác.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>Tệp đó không có âm thanh nào mà điện thoại này đọc được. Điện thoại nhận mp3 và wav.</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Một phòng, nên trợ lý nhắc lời nghe tất cả như là bên kia.</translation>
    </message>
    <message>
        <source>Said</source>
        <translation>Đã nói</translation>
    </message>
    <message>
        <source>    [%1 s missing]</source>
        <translation>    [thiếu %1 giây]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Đã trả lời</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ProvidersViewModel</name>
    <message>
        <source>The key for %1 could not be kept in the keyring, so the service has no key.</source>
        <translation>Không thể lưu khoá của %1 trong kho khoá, nên dịch vụ không có khoá.</translation>
    </message>
    <message>
        <source>xAI (Grok)</source>
        <translation>xAI (Grok)</translation>
    </message>
    <message>
        <source>Vosk (on your own machine)</source>
        <translation>Vosk (trên máy của bạn)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (trên máy của bạn)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (trên máy của bạn)</translation>
    </message>
    <message>
        <source>Yandex AI Studio (YandexGPT)</source>
        <translation>Yandex AI Studio (YandexGPT)</translation>
    </message>
    <message>
        <source>Yandex SpeechKit</source>
        <translation>Yandex SpeechKit</translation>
    </message>
    <message>
        <source>Soniox</source>
        <translation>Soniox</translation>
    </message>
    <message>
        <source>Deepgram</source>
        <translation>Deepgram</translation>
    </message>
    <message>
        <source>ElevenLabs (Scribe)</source>
        <translation>ElevenLabs (Scribe)</translation>
    </message>
    <message>
        <source>AssemblyAI</source>
        <translation>AssemblyAI</translation>
    </message>
    <message>
        <source>Speechmatics</source>
        <translation>Speechmatics</translation>
    </message>
    <message>
        <source>Anthropic (Claude)</source>
        <translation>Anthropic (Claude)</translation>
    </message>
    <message>
        <source>OpenAI-compatible (Ollama, vLLM, OpenAI)</source>
        <translation>Tương thích OpenAI (Ollama, vLLM, OpenAI)</translation>
    </message>
    <message>
        <source>OpenAI-compatible (Whisper, OpenAI)</source>
        <translation>Tương thích OpenAI (Whisper, OpenAI)</translation>
    </message>
    <message>
        <source>Asking…</source>
        <translation>Đang hỏi…</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Đã phản hồi, và cung cấp %n mô hình.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Đã phản hồi. Bộ nhận dạng giọng nói này không có mô hình để chọn.</translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Đã phản hồi. Nó không liệt kê các mô hình — hãy nhập tên.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Không có phản hồi.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Bị từ chối: %1</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Cuộc hội thoại %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Thời điểm</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Chiều</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Người đối thoại</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Số</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Tài khoản</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Giây</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Danh mục</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Thẻ</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Cờ đỏ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Tóm tắt</translation>
    </message>
    <message>
        <source>in</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>gọi đến</translation>
    </message>
    <message>
        <source>out</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>gọi đi</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>Mã gồm chữ thường, chữ số và dấu gạch nối — sales, vip, card-number-read-aloud.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>Một mục khác trong danh sách này đã dùng mã đó.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Sự kiện khởi chạy ứng dụng, phiên bản và ngôn ngữ giao diện</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Phiên bản hệ điều hành, thiết lập vùng, quốc gia và múi giờ</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Bộ đếm cuộc gọi và cuộc hội thoại được thu</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Nhà sản xuất và phiên bản tổng đài mềm đã kết nối, không bao giờ gửi địa chỉ</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Số bước đã xong trong phần tổng quan, và bố cục đã chọn</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Các số bạn đã gọi hoặc đã gọi cho bạn</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keyring</source>
        <translation>Tài khoản, mật khẩu, hay bất cứ thứ gì từ kho khoá</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Danh bạ, cuộc hội thoại, bản chép lời hay bản ghi âm</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Bất cứ thứ gì bạn đã nhập, và mọi dữ liệu riêng tư trên máy tính này</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Mỗi bản cài đặt tự tạo một mã định danh ngẫu nhiên, để các báo cáo từ cùng một bản sao chương trình có thể được nhận ra là của cùng một bản. Mã này không được suy ra từ bất cứ điều gì về bạn hay máy tính của bạn, và không chỉ danh ai cả — nhưng vì nó tồn tại lâu dài, các báo cáo mang nó có thể được liên kết với nhau. Điều đó khiến chúng là bí danh chứ không phải ẩn danh, và chúng tôi thà nói rõ như vậy còn hơn gọi chúng là ẩn danh rồi bị sai.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time.</source>
        <translation>Báo cáo cơ bản dựa trên lợi ích chính đáng: biết những phiên bản nào đang được dùng là điều giúp bản sửa lỗi đến được với những người cần. Mọi thứ báo cáo mở rộng bổ sung đều có mặt vì bạn đã chọn, và bạn có thể thay đổi điều đó tại đây bất cứ lúc nào.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>Phần cuối nhật ký, khoảng %1 kB, và báo cáo sự cố gần nhất, %2 kB</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>Phần cuối nhật ký, khoảng %1 kB</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Chưa — thông báo chưa được trả lời.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Được %1 chấp nhận</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Không có máy chủ nào nhận.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Cảm ơn bạn — tin nhắn của bạn đã được gửi.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Hiện không thể gửi tin nhắn. Không có gì bị mất — hãy thử lại sau ít phút.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>Bộ nhận dạng giọng nói quyết định</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>Sau một khoảng ngừng</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Chỉ khi tôi yêu cầu</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Không có biến giữ chỗ nào tên {{%1}}. Những biến có sẵn được liệt kê bên dưới ô.</translation>
    </message>
    <message>
        <source>%1 (a copy)</source>
        <translation>%1 (bản sao)</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TranscriptViewModel</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>live</source>
        <translation>trực tiếp</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Chưa thiết lập bộ nhận dạng giọng nói, hoặc bộ đã chọn đang tắt. Cài đặt → Chép lời.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>Âm thanh của cuộc hội thoại này không còn nữa, nên không có gì để gửi.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Không thể đưa vào hàng đợi. Có thể không ghi được vào cơ sở dữ liệu bản ghi âm.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Bạn</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Bên kia</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Mọi người</translation>
    </message>
    <message>
        <source>The recogniser</source>
        <translation>Bộ nhận dạng giọng nói</translation>
    </message>
    <message>
        <source>%1 could not transcribe this conversation: %2. Check its address, its key and its model under Settings → Transcription.</source>
        <translation>%1 không thể chép lời cuộc hội thoại này: %2. Hãy kiểm tra địa chỉ, khóa và mô hình của nó trong Cài đặt → Chép lời.</translation>
    </message>
</context>
</TS>
