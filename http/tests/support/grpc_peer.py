"""A real gRPC server for the live Yandex recogniser's tests, on 127.0.0.1 with TLS.

A generic handler at the service's method path takes opaque bytes: it reads the opening request,
then answers each later request with the next response given on the command line (hex), and ends
the call with OK once the client ends its side. gRPC's Python server sends its response headers
only with its first response, so a client that waits for them before speaking never starts.

usage: grpc_peer.py CERTIFICATE KEY RESPONSE_HEX...
Prints the port it listens on, then serves until it is killed.
"""
import sys
from concurrent import futures

import grpc


def main():
    certificate, key = open(sys.argv[1], "rb").read(), open(sys.argv[2], "rb").read()
    responses = [bytes.fromhex(text) for text in sys.argv[3:]]

    def recognise(requests, context):
        requests = iter(requests)
        next(requests, None)
        for index, _ in enumerate(requests):
            if index < len(responses):
                yield responses[index]

    handler = grpc.method_handlers_generic_handler(
        "speechkit.stt.v3.Recognizer",
        {"RecognizeStreaming": grpc.stream_stream_rpc_method_handler(recognise)},
    )
    server = grpc.server(futures.ThreadPoolExecutor(max_workers=2))
    server.add_generic_rpc_handlers((handler,))
    port = server.add_secure_port("127.0.0.1:0", grpc.ssl_server_credentials([(key, certificate)]))
    server.start()
    print(port, flush=True)
    server.wait_for_termination()


if __name__ == "__main__":
    main()
