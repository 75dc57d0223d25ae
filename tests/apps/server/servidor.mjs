// The exporter's results server started for a test: acompanhar --servir on loopback and a free port,
// read off the address it prints; plain HTTP requests and a push stream reader for it.
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { before, after } from 'node:test';
import { fileURLToPath } from 'node:url';
import { esperar } from '../../core/report/esperar.mjs';
import { lerFluxo } from './fluxo.mjs';

export const RAIZ = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
const BIN = path.resolve(process.env.GR_BIN || path.join(RAIZ, 'build/dev/bin'));
export const CLI = process.env.GR_CLI || path.join(BIN, 'gerador-relatorio-cli');
export const ETAPA = fs.readFileSync(path.join(RAIZ, 'examples/etapa.ini'));

// GR_CLI_WINE names the Windows build's exporter, run under Wine with the race file's Windows path.
const WINE = process.env.GR_CLI_WINE;

export async function iniciarServidor(arquivo, porta = 0) {
  const argumentos = ['acompanhar', WINE ? execFileSync('winepath', ['-w', arquivo], { encoding: 'utf8' }).trim() : arquivo,
    '--servir', '--endereco', '127.0.0.1', '--porta', String(porta)];
  const processo = WINE ? spawn('wine', [WINE, ...argumentos], { stdio: ['ignore', 'pipe', 'pipe'] })
    : spawn(CLI, argumentos, { stdio: ['ignore', 'pipe', 'pipe'] });
  const servidor = { processo, saida: '', erros: '' };
  processo.stdout.on('data', (d) => { servidor.saida += d; });
  processo.stderr.on('data', (d) => { servidor.erros += d; });
  const achado = await esperar(() => /http:\/\/127\.0\.0\.1:(\d+)\//.exec(servidor.saida) ||
    (processo.exitCode !== null && Promise.reject(new Error('o servidor terminou: ' + servidor.erros))), 60000);
  servidor.base = `http://127.0.0.1:${achado[1]}`;
  await esperar(() => / atualizado: /.test(servidor.saida), 60000);
  servidor.parar = () => new Promise((pronto) => {
    if (processo.exitCode !== null) return pronto();
    processo.once('exit', pronto);
    processo.kill('SIGTERM');
  });
  return servidor;
}

// The example event in a folder of its own, served for all the tests of the calling file and removed
// after them: etapa.servidor is the server (a test may stop it and start another there), etapa.arquivo
// the race file it follows (in etapa.pasta); pronto, if given, runs once the server is up, before the first test.
export function servirEtapa(prefixo, pronto = async () => {}) {
  const pasta = fs.mkdtempSync(path.join(os.tmpdir(), prefixo));
  const etapa = { pasta, arquivo: path.join(pasta, 'etapa.ini'), servidor: null };
  before(async () => {
    fs.writeFileSync(etapa.arquivo, ETAPA);
    etapa.servidor = await iniciarServidor(etapa.arquivo);
    await pronto();
  });
  after(async () => {
    await etapa.servidor.parar();
    fs.rmSync(pasta, { recursive: true, force: true });
  });
  return etapa;
}

// A request: its status, headers and body bytes.
export function pedir(base, caminho, { metodo = 'GET', cabecalhos = {} } = {}) {
  return new Promise((pronto, falha) => {
    const pedido = http.request(base + caminho, { method: metodo, headers: cabecalhos, agent: false }, (r) => {
      const partes = [];
      r.on('data', (p) => partes.push(p));
      r.on('end', () => pronto({ status: r.statusCode, cabecalhos: r.headers, corpo: Buffer.concat(partes) }));
    });
    pedido.on('error', falha);
    pedido.end();
  });
}

// The push stream as a phone holds it: every event, parsed, in order.
export function ouvir(base) {
  const ouvinte = { eventos: [], aberto: false };
  ouvinte.pedido = http.get(base + '/vivo', { agent: false }, (r) => {
    ouvinte.aberto = r.statusCode === 200;
    lerFluxo(r, (tipo, dados) => ouvinte.eventos.push({ tipo, dados, quando: Date.now() }));
  });
  ouvinte.pedido.on('error', () => {});
  ouvinte.versoes = () => ouvinte.eventos.filter((e) => e.tipo === 'versao').map((e) => e.dados.versao);
  ouvinte.fechar = () => ouvinte.pedido.destroy();
  return ouvinte;
}
